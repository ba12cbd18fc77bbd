/*
 * Turns record types, type bytes and names found in the data into text for messages. The lookups
 * are switches with an answer for values outside the known ones, so a corrupt byte still gets a
 * description. Names of classes pass through typeName(), which looks for an exact match among the
 * fixed layouts and falls back to quoted(), where bytes that could upset a log line are escaped.
 */
#include "engine/serial/nrbf/Describe.h"

#include "engine/serial/BinaryReader.h"
#include "engine/serial/nrbf/DotNetLayouts.h"

#include <fmt/core.h>

#include <algorithm>

namespace tf::nrbf {

std::string_view Describe::record(RecordType t) {
  switch (t) {
    case RecordType::Header: return "header";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::ObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::Library: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleString: return "ArraySingleString";
  }
  // Reached when the value matches no case; without a default label a compiler can warn about an
  // enumerator that lacks one.
  return "record";
}

namespace {

// The cast to the enum checks nothing, so the cases do. A type added to record() belongs here too,
// or recordByte() reports it as unknown.
bool isRecordType(std::uint8_t b) {
  switch (static_cast<RecordType>(b)) {
    case RecordType::Header:
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::ObjectString:
    case RecordType::BinaryArray:
    case RecordType::MemberReference:
    case RecordType::ObjectNull:
    case RecordType::MessageEnd:
    case RecordType::Library:
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleString: return true;
  }
  return false;
}

}  // namespace

std::string Describe::recordByte(std::uint8_t b) {
  return fmt::format(
      "record type 0x{:02x} ({})", b,
      isRecordType(b) ? record(static_cast<RecordType>(b)) : std::string_view("not one this reader knows"));
}

std::string_view Describe::binaryType(std::uint8_t b) {
  switch (b) {
    case 0: return "Primitive";
    case 1: return "String";
    case 2: return "Object";
    case 3: return "SystemClass";
    case 4: return "Class";
    case 5: return "ObjectArray";
    case 6: return "StringArray";
    case 7: return "PrimitiveArray";
    default: return "an unknown type";
  }
}

std::string_view Describe::primitive(std::uint8_t p) {
  switch (static_cast<PrimitiveType>(p)) {
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Single: return "Single";
    default: return "another primitive";
  }
}

std::string Describe::quoted(std::string_view name) {
  constexpr std::size_t kShown = 80;
  // Judged over the whole name: one malformed sequence anywhere makes each shown byte from 0x80 up
  // appear as an escape.
  bool utf8 = isValidUtf8({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
  std::size_t end = std::min(name.size(), kShown);
  while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;  // whole characters
  std::string out = "'";
  for (std::size_t i = 0; i < end; ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    // Backslash and quote are escaped too, so neither can pass for an escape or the closing quote:
    // a'b comes out as 'a\x27b'.
    if (c < 0x20 || c == 0x7f || c == '\\' || c == '\'' || (c >= 0x80 && !utf8))
      out += fmt::format("\\x{:02x}", c);
    else
      out += static_cast<char>(c);
  }
  out += end < name.size() ? fmt::format("'... ({} bytes)", name.size()) : "'";
  return out;
}

// The empty tree set needs no entry, as it has the same full name as treeSet(). A pair's name is
// not listed and comes back quoted.
std::string Describe::typeName(std::string_view name) {
  for (const ClassLayout* l :
       {&DotNetLayouts::int32List(), &DotNetLayouts::stringList(), &DotNetLayouts::int32Map(),
        &DotNetLayouts::treeSet(), &DotNetLayouts::pairComparer(), &DotNetLayouts::keyComparer()})
    if (l->name == name) return std::string(l->title);
  return quoted(name);
}

}  // namespace tf::nrbf
