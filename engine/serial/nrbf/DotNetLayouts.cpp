/*
 * Builds the class layouts for the collections and for a record's own class. The long type names
 * are put together once from shared pieces, and the layouts hold views of them. Each fixed layout
 * is a function-local static, made on the first call and returned by reference, so its address is
 * stable and GraphWriter can use it as the key for metadata already written. forShape() instead
 * returns a new layout by value, which points at the same type names for its collection members.
 */
#include "engine/serial/nrbf/DotNetLayouts.h"

namespace tf::nrbf {

namespace {

using Library = ClassLayout::Library;
using Member = ClassLayout::Member;

// These strings are initialised in order of definition, so each must stay below the pieces it
// uses. A layout requested while another source file's statics initialise could view a string that
// is not built yet.
const std::string kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Carries its own brackets, so a generic adds just the outer pair: List`1[[System.Int32, ...]].
const std::string kInt32Arg = "[System.Int32, " + kMscorlib + "]";
const std::string kGeneric = "System.Collections.Generic.";
const std::string kInt32ListName = kGeneric + "List`1[" + kInt32Arg + "]";
const std::string kStringListName = kGeneric + "List`1[[System.String, " + kMscorlib + "]]";
const std::string kInt32MapName = kGeneric + "SortedDictionary`2[" + kInt32Arg + "," + kInt32Arg + "]";
const std::string kPairName = kGeneric + "KeyValuePair`2[" + kInt32Arg + "," + kInt32Arg + "]";
const std::string kPairArrayName = kPairName + "[]";
// A type argument is qualified with its assembly, hence kMscorlib after the pair's name here but
// not in kPairArrayName.
const std::string kTreeSetName = kGeneric + "TreeSet`1[[" + kPairName + ", " + kMscorlib + "]]";
const std::string kPairComparerName =
    kGeneric + "SortedDictionary`2+KeyValuePairComparer[" + kInt32Arg + "," + kInt32Arg + "]";
const std::string kKeyComparerName = kGeneric + "GenericComparer`1[" + kInt32Arg + "]";

Member int32Member(std::string_view name) {
  return {name, BinaryType::Primitive, PrimitiveType::Int32, {}, Library::Mscorlib};
}

// The member order is the order of the values in the stream: GraphWriter writes the array
// reference, then the two Int32s.
ClassLayout listLayout(const std::string& name, const char* title, Member items) {
  return {name, title, Library::Mscorlib, {items, int32Member("_size"), int32Member("_version")}};
}

// Both variants have the same class name and differ in whether Items is declared. Items has to
// stay last, because GraphWriter::set() writes Count, Comparer and Version first in either case.
ClassLayout treeSetLayout(bool withItems) {
  ClassLayout l{kTreeSetName,
                withItems ? "TreeSet" : "TreeSet (empty)",
                Library::System,
                {int32Member("Count"),
                 {"Comparer", BinaryType::Class, PrimitiveType::None, kPairComparerName, Library::System},
                 int32Member("Version")}};
  if (withItems)
    l.members.push_back({"Items", BinaryType::SystemClass, PrimitiveType::None, kPairArrayName, Library::Mscorlib});
  return l;
}

}  // namespace

const ClassLayout& DotNetLayouts::int32List() {
  static const ClassLayout l =
      listLayout(kInt32ListName, "List<Int32>",
                 {"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, Library::Mscorlib});
  return l;
}

const ClassLayout& DotNetLayouts::stringList() {
  static const ClassLayout l = listLayout(
      kStringListName, "List<String>", {"_items", BinaryType::StringArray, PrimitiveType::None, {}, Library::Mscorlib});
  return l;
}

const ClassLayout& DotNetLayouts::int32Map() {
  static const ClassLayout l{kInt32MapName,
                             "SortedDictionary<Int32,Int32>",
                             Library::System,
                             {{"_set", BinaryType::Class, PrimitiveType::None, kTreeSetName, Library::System}}};
  return l;
}

const ClassLayout& DotNetLayouts::treeSet() {
  static const ClassLayout l = treeSetLayout(true);
  return l;
}

// A separate object from treeSet(), so that a stream holding both empty and filled sets gets a
// full metadata record for each.
const ClassLayout& DotNetLayouts::emptyTreeSet() {
  static const ClassLayout l = treeSetLayout(false);
  return l;
}

const ClassLayout& DotNetLayouts::pairComparer() {
  static const ClassLayout l{
      kPairComparerName,
      "KeyValuePairComparer",
      Library::System,
      {{"keyComparer", BinaryType::SystemClass, PrimitiveType::None, kKeyComparerName, Library::Mscorlib}}};
  return l;
}

const ClassLayout& DotNetLayouts::keyComparer() {
  static const ClassLayout l{kKeyComparerName, "GenericComparer<Int32>", Library::Mscorlib, {}};
  return l;
}

const ClassLayout& DotNetLayouts::pair() {
  static const ClassLayout l{
      kPairName, "KeyValuePair<Int32,Int32>", Library::Mscorlib, {int32Member("key"), int32Member("value")}};
  return l;
}

std::string_view DotNetLayouts::pairTypeName() { return kPairName; }

ClassLayout DotNetLayouts::forShape(std::string_view className, std::span<const MemberShape> members) {
  ClassLayout l{className, className, Library::Record, {}};
  l.members.reserve(members.size());
  for (const MemberShape& m : members) {
    switch (m.kind) {
      case MemberKind::String:
        l.members.push_back({m.name, BinaryType::String, PrimitiveType::None, {}, Library::Mscorlib});
        break;
      case MemberKind::Single:
        l.members.push_back({m.name, BinaryType::Primitive, PrimitiveType::Single, {}, Library::Mscorlib});
        break;
      case MemberKind::Int32: l.members.push_back(int32Member(m.name)); break;
      case MemberKind::Int32List:
        l.members.push_back({m.name, BinaryType::SystemClass, PrimitiveType::None, kInt32ListName, Library::Mscorlib});
        break;
      case MemberKind::StringList:
        l.members.push_back({m.name, BinaryType::SystemClass, PrimitiveType::None, kStringListName, Library::Mscorlib});
        break;
      // SortedDictionary belongs to System, so this member is a Class that names a library; the
      // lists are mscorlib types and need none.
      case MemberKind::Int32Map:
        l.members.push_back({m.name, BinaryType::Class, PrimitiveType::None, kInt32MapName, Library::System});
        break;
    }
  }
  return l;
}

}  // namespace tf::nrbf
