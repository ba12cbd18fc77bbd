/*
 * Gives each member kind a display name in .NET style; a value outside the enumeration yields "?"
 * instead of failing.
 */
#include "engine/serial/nrbf/MemberKind.h"

namespace tf::nrbf {

std::string_view kindName(MemberKind kind) {
  switch (kind) {
    case MemberKind::String: return "String";
    case MemberKind::Single: return "Single";
    case MemberKind::Int32: return "Int32";
    case MemberKind::Int32List: return "List<Int32>";
    case MemberKind::StringList: return "List<String>";
    case MemberKind::Int32Map: return "SortedDictionary<Int32,Int32>";
  }
  return "?";
}

}  // namespace tf::nrbf
