#pragma once
// The value of one member. Null stands for the format's null object and fits every kind that
// the .NET side holds by reference (strings and collections).
#include "engine/serial/nrbf/MemberKind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tf::nrbf {

struct Null {
  bool operator==(const Null&) const = default;
};

using Int32List = std::vector<std::int32_t>;
using StringList = std::vector<std::optional<std::string>>;
using Int32Map = std::map<std::int32_t, std::int32_t>;

using MemberValue = std::variant<Null, std::string, float, std::int32_t, Int32List, StringList, Int32Map>;

bool fitsKind(const MemberValue& value, MemberKind kind);

}  // namespace tf::nrbf
