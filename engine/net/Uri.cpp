/*
 * Splits an address string into scheme, host, port and path, and joins them again. parse() gives
 * up at the first part that breaks the rules, so a caller gets a complete result or nothing.
 */
#include "engine/net/Uri.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace tf::net {
namespace {

// The cast matters because isalnum is undefined for negative char values.
bool isSchemeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

bool isHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

}  // namespace

std::optional<Uri> Uri::parse(std::string_view text) {
  std::size_t sep = text.find("://");
  if (sep == std::string_view::npos || sep == 0) return std::nullopt;
  Uri u;
  u.scheme = std::string(text.substr(0, sep));
  if (!std::isalpha(static_cast<unsigned char>(u.scheme[0])) ||
      !std::all_of(u.scheme.begin(), u.scheme.end(), isSchemeChar))
    return std::nullopt;
  std::string_view rest = text.substr(sep + 3);
  // The path is cut off before the colon is sought, so a colon inside the path is not taken for a
  // port.
  std::size_t slash = rest.find('/');
  if (slash != std::string_view::npos) {
    u.path = std::string(rest.substr(slash));
    rest = rest.substr(0, slash);
  }
  std::size_t colon = rest.find(':');
  std::string_view host = rest.substr(0, colon);
  if (host.empty() || !std::all_of(host.begin(), host.end(), isHostChar)) return std::nullopt;
  u.host = std::string(host);
  if (colon != std::string_view::npos) {
    std::string_view digits = rest.substr(colon + 1);
    // At most five digits keep value at 99999 or below: "70000" passes here and fails the range
    // check.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      value = value * 10 + static_cast<unsigned>(c - '0');
    }
    // Zero is refused because it stands for an absent port, which text() leaves out.
    if (value == 0 || value > 65535) return std::nullopt;
    u.port = static_cast<std::uint16_t>(value);
  }
  return u;
}

std::string Uri::text() const {
  if (port == 0) return fmt::format("{}://{}{}", scheme, host, path);
  return fmt::format("{}://{}:{}{}", scheme, host, port, path);
}

Uri Uri::withHost(std::string_view newHost) const {
  Uri u = *this;
  u.host = std::string(newHost);
  return u;
}

}  // namespace tf::net
