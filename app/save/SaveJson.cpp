/*
 * Turns a profile's member values into JSON text and back. The shape in PlayerDataMembers drives
 * both directions: dump pairs names with values by position, and parse looks up the members by
 * name and returns them in shape order, whatever the order in the text. text and value are the
 * per-kind halves, with shortest and nonFinite as the matching pair for floats. parse is strict: a
 * missing member, a wrong kind or an unknown key refuses the whole profile and sets error.
 */
#include "app/save/SaveJson.h"

#include "game/data/PlayerDataMembers.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace tf {
namespace {

using json = nlohmann::json;
using nrbf::MemberKind;
using nrbf::MemberValue;

std::string quoted(const std::string& s) { return json(s).dump(-1, ' ', false, json::error_handler_t::strict); }

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

// to_chars without a precision gives the fewest digits that read back to the same float. A whole
// number such as 1 comes out as "1" and becomes "1.0"; "1e+20" already has an exponent and stays
// as it is. A NaN keeps its exact bits, as in "nan:0x7fc00000".
std::string shortest(float f) {
  if (std::isinf(f)) return f > 0 ? "\"inf\"" : "\"-inf\"";
  if (std::isnan(f)) return fmt::format("\"nan:0x{:08x}\"", bitsOf(f));
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  std::string s(buf, r.ptr);
  // Keep it a JSON number that reads back as a float-valued number.
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

// The forms shortest() gives a float that JSON has no number for.
std::optional<float> nonFinite(const std::string& s) {
  if (s == "inf") return std::numeric_limits<float>::infinity();
  if (s == "-inf") return -std::numeric_limits<float>::infinity();
  constexpr std::string_view kNan = "nan:0x";
  // The text must be exactly 14 characters, the prefix and eight hex digits; from_chars must then
  // use up all eight.
  if (s.size() != kNan.size() + 8 || s.compare(0, kNan.size(), kNan) != 0) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data() + kNan.size(), end, bits, 16);
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  const float f = std::bit_cast<float>(bits);
  // Bits that are not a NaN are refused: "nan:0x3f800000" would otherwise read as 1.0.
  if (!std::isnan(f)) return std::nullopt;
  return f;
}

std::string text(const MemberValue& v) {
  struct Visitor {
    std::string operator()(const nrbf::Null&) const { return "null"; }
    std::string operator()(const std::string& s) const { return quoted(s); }
    std::string operator()(float f) const { return shortest(f); }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(const nrbf::Int32List& l) const {
      std::string out = "[";
      for (std::size_t i = 0; i < l.size(); ++i) out += (i ? ", " : "") + std::to_string(l[i]);
      return out + "]";
    }
    std::string operator()(const nrbf::StringList& l) const {
      std::string out = "[";
      for (std::size_t i = 0; i < l.size(); ++i) out += (i ? ", " : "") + (l[i] ? quoted(*l[i]) : std::string("null"));
      return out + "]";
    }
    std::string operator()(const nrbf::Int32Map& m) const {
      std::string out = "{";
      bool first = true;
      for (const auto& [k, v] : m) {
        out += (first ? "" : ", ") + quoted(std::to_string(k)) + ": " + std::to_string(v);
        first = false;
      }
      return out + "}";
    }
  };
  return std::visit(Visitor{}, v);
}

bool int32(const json& j, std::int32_t& out) {
  if (!j.is_number_integer()) return false;
  const auto v = j.get<std::int64_t>();
  // Checked as unsigned first, because a value above the int64 range wraps in v:
  // 18446744073709551615 becomes -1, which would pass the range test below.
  if (j.is_number_unsigned() &&
      j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
    return false;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// The whole key must be a decimal int32: "-5" passes, while "5x", "+5", " 5" and an empty key
// fail.
bool key32(const std::string& s, std::int32_t& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// Two kinds of nothing must be kept apart: nullopt means that the JSON does not fit the kind,
// while an optional holding nrbf::Null is a valid null member. Single and Int32 have no null form,
// so null is an error for them.
std::optional<MemberValue> value(const json& j, MemberKind kind) {
  const bool nullable = kind != MemberKind::Single && kind != MemberKind::Int32;
  if (j.is_null()) return nullable ? std::optional<MemberValue>(nrbf::Null{}) : std::nullopt;
  switch (kind) {
    case MemberKind::String:
      if (!j.is_string()) return std::nullopt;
      return MemberValue(j.get<std::string>());
    case MemberKind::Single:
      // A string is accepted for a float only in the three non-finite forms; "1.5" in quotes is
      // refused. A bare integer such as 3 is accepted as a number.
      if (j.is_string()) {
        const auto f = nonFinite(j.get<std::string>());
        return f ? std::optional<MemberValue>(*f) : std::nullopt;
      }
      if (!j.is_number()) return std::nullopt;
      return MemberValue(j.get<float>());
    case MemberKind::Int32: {
      std::int32_t i;
      if (!int32(j, i)) return std::nullopt;
      return MemberValue(i);
    }
    case MemberKind::Int32List: {
      if (!j.is_array()) return std::nullopt;
      nrbf::Int32List l;
      for (const json& e : j) {
        std::int32_t i;
        if (!int32(e, i)) return std::nullopt;
        l.push_back(i);
      }
      return MemberValue(std::move(l));
    }
    case MemberKind::StringList: {
      if (!j.is_array()) return std::nullopt;
      nrbf::StringList l;
      for (const json& e : j) {
        // Null entries are kept as empty optionals, so the list keeps its length and positions;
        // Int32List has no such form and refuses them.
        if (e.is_null())
          l.emplace_back(std::nullopt);
        else if (e.is_string())
          l.emplace_back(e.get<std::string>());
        else
          return std::nullopt;
      }
      return MemberValue(std::move(l));
    }
    case MemberKind::Int32Map: {
      if (!j.is_object()) return std::nullopt;
      nrbf::Int32Map m;
      for (auto it = j.begin(); it != j.end(); ++it) {
        std::int32_t k, v;
        if (!key32(it.key(), k) || !int32(it.value(), v)) return std::nullopt;
        m[k] = v;
      }
      return MemberValue(std::move(m));
    }
  }
  return std::nullopt;
}

}  // namespace

// Expects one value for each member, in shape order, since the comma after an entry is decided by
// the member count.
std::string SaveJson::dump(std::span<const MemberValue> values) {
  const auto& members = PlayerDataMembers::shape().members();
  std::string out = "{\n";
  for (std::size_t i = 0; i < members.size() && i < values.size(); ++i)
    out += "  " + quoted(members[i].name) + ": " + text(values[i]) + (i + 1 < members.size() ? ",\n" : "\n");
  return out + "}\n";
}

std::optional<std::vector<MemberValue>> SaveJson::parse(std::string_view text, std::string& error) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {
    // nlohmann's text names the place (line, column or byte) and the reason.
    const std::string what = e.what();
    // The library's message starts with a bracketed exception name; the text after "] " is what a
    // user can act on.
    const auto tag = what.find("] ");
    error = "not JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2));
    return std::nullopt;
  }
  if (!j.is_object()) {
    error = std::string("the JSON is ") + (j.is_array() ? "an " : "a ") + j.type_name() +
            ", not an object of the profile's members";
    return std::nullopt;
  }
  const auto& members = PlayerDataMembers::shape().members();
  std::vector<MemberValue> values;
  for (const auto& m : members) {
    // Tested before j[m.name], because operator[] on a mutable object would insert a null for a
    // missing key, and that null would pass for a nullable member.
    if (!j.contains(m.name)) {
      error = "missing \"" + m.name + "\"";
      return std::nullopt;
    }
    auto v = value(j[m.name], m.kind);
    if (!v) {
      error = "\"" + m.name + "\" is not a " + std::string(nrbf::kindName(m.kind));
      return std::nullopt;
    }
    values.push_back(std::move(*v));
  }
  // Extra keys are refused rather than dropped, so that nothing in the text is lost without a
  // word.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const auto& m : members) known = known || m.name == it.key();
    if (!known) {
      error = "unknown key \"" + it.key() + "\"";
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace tf
