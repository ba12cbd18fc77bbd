#pragma once
// The member kinds a record may hold: the .NET types they stand for are in DotNetLayouts.
#include <string_view>

namespace tf::nrbf {

enum class MemberKind {
  String,      // System.String, may be null
  Single,      // System.Single
  Int32,       // System.Int32
  Int32List,   // List<Int32>, may be null
  StringList,  // List<String>, may be null, items may be null
  Int32Map,    // SortedDictionary<Int32,Int32>, may be null
};

std::string_view kindName(MemberKind kind);

}  // namespace tf::nrbf
