#pragma once
// The save tool's JSON form of a profile: one key per member in file order, lists as arrays,
// sorted maps as objects keyed by the decimal key, null strings, lists and maps as null,
// finite floats in their shortest round-trip form and the others as "inf", "-inf" or
// "nan:0x" and their eight hex digits of bits. It works on the members' values as the file
// holds them (PlayerDataMembers order), so that a null stays a null both ways.
#include "engine/serial/nrbf/MemberValue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class SaveJson {
 public:
  static std::string dump(std::span<const nrbf::MemberValue> values);
  // Every member must be present with its kind; anything else is an error naming the key, or
  // for text that is not JSON, where and why.
  static std::optional<std::vector<nrbf::MemberValue>> parse(std::string_view text, std::string& error);
};

}  // namespace tf
