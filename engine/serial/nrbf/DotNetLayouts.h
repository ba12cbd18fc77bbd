#pragma once
// The .NET classes behind each member kind, with the exact type names the reference
// serialiser writes (mscorlib and System 4.0.0.0), and the layout of a record's own class.
#include "engine/serial/nrbf/ClassLayout.h"
#include "engine/serial/nrbf/MemberShape.h"

#include <span>
#include <string>
#include <string_view>

namespace tf::nrbf {

class DotNetLayouts {
 public:
  static constexpr std::string_view kSystemLibrary =
      "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

  static const ClassLayout& int32List();     // List<Int32>: _items, _size, _version
  static const ClassLayout& stringList();    // List<String>
  static const ClassLayout& int32Map();      // SortedDictionary<Int32,Int32>: _set
  static const ClassLayout& treeSet();       // its TreeSet: Count, Comparer, Version, Items
  static const ClassLayout& emptyTreeSet();  // an empty set writes no Items
  static const ClassLayout& pairComparer();  // SortedDictionary`2+KeyValuePairComparer: keyComparer
  static const ClassLayout& keyComparer();   // GenericComparer<Int32>, no members
  static const ClassLayout& pair();          // KeyValuePair<Int32,Int32>: key, value
  static std::string_view pairTypeName();    // element type of the set's Items array

  // Views of the name and members given: the layout lives no longer than they do.
  static ClassLayout forShape(std::string_view className, std::span<const MemberShape> members);
};

}  // namespace tf::nrbf
