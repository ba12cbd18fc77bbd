/*
 * Turns untrusted JSON fields into plain strings or nothing. The body checks first go through
 * text() for presence, type and byte length, then add their own rules on the characters. Callers
 * can't tell from the result which rule failed.
 */
#include "backend/service/Validation.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tf::backend::validation {
namespace {

// Limits are in bytes and inclusive at both ends. A body that is not an object finds no field and
// gives nothing.
std::optional<std::string> text(const nlohmann::json& body, const char* name, std::size_t minBytes,
                                std::size_t maxBytes) {
  auto it = body.find(name);
  if (it == body.end() || !it->is_string()) return std::nullopt;
  const auto& value = it->get_ref<const std::string&>();
  if (value.size() < minBytes || value.size() > maxBytes) return std::nullopt;
  return value;
}

bool hasControl(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    // Where char is signed, bytes of multi-byte UTF-8 are negative and would pass for control
    // characters without the cast.
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

// Valid UTF-8 is guaranteed by the JSON parser; this counts its code points.
std::size_t codePoints(const std::string& s) {
  // Continuation bytes look like 10xxxxxx and are skipped: C3 A9 is two bytes but counts as one.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

}  // namespace

std::optional<std::string> email(const nlohmann::json& body) {
  auto value = text(body, "email", 3, 254);
  if (!value || hasControl(*value)) return std::nullopt;
  auto at = value->find('@');
  if (at == 0 || at == std::string::npos || value->find('@', at + 1) != std::string::npos) return std::nullopt;
  auto dot = value->find('.', at);
  if (dot == std::string::npos || dot == at + 1 || dot + 1 == value->size()) return std::nullopt;
  if (value->find(' ') != std::string::npos) return std::nullopt;
  std::transform(value->begin(), value->end(), value->begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return value;
}

std::optional<std::string> password(const nlohmann::json& body, std::size_t minimum) {
  // The upper bound keeps hashing cost per request fixed.
  return text(body, "password", minimum, 128);
}

std::optional<std::string> displayName(const nlohmann::json& body) {
  // 128 bytes leave room for 32 code points of four bytes each, the limit checked below.
  auto value = text(body, "displayName", 3, 128);
  if (!value || hasControl(*value) || *value == "GUEST") return std::nullopt;
  auto n = codePoints(*value);
  if (n < 3 || n > 32) return std::nullopt;
  return value;
}

std::optional<std::string> customId(const nlohmann::json& body) {
  auto value = text(body, "customId", 16, 128);
  if (!value) return std::nullopt;
  // Excludes the space as well as controls, and non-ASCII bytes fail whether char is signed or
  // not.
  bool printable = std::all_of(value->begin(), value->end(), [](char c) { return c > 0x20 && c < 0x7f; });
  return printable ? value : std::nullopt;
}

bool userDataKey(const std::string& key) {
  return !key.empty() && key.size() <= 64 && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace tf::backend::validation
