/*
 * Tells whether the alternative a value holds suits a member kind: Null passes for strings, lists
 * and maps but not for Single or Int32, and a kind outside the enumeration fits no value.
 */
#include "engine/serial/nrbf/MemberValue.h"

namespace tf::nrbf {

bool fitsKind(const MemberValue& value, MemberKind kind) {
  switch (kind) {
    case MemberKind::String: return std::holds_alternative<Null>(value) || std::holds_alternative<std::string>(value);
    case MemberKind::Single: return std::holds_alternative<float>(value);
    case MemberKind::Int32: return std::holds_alternative<std::int32_t>(value);
    case MemberKind::Int32List: return std::holds_alternative<Null>(value) || std::holds_alternative<Int32List>(value);
    case MemberKind::StringList:
      return std::holds_alternative<Null>(value) || std::holds_alternative<StringList>(value);
    case MemberKind::Int32Map: return std::holds_alternative<Null>(value) || std::holds_alternative<Int32Map>(value);
  }
  return false;
}

}  // namespace tf::nrbf
