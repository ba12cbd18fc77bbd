/*
 * Reads the stream once from front to back, checks each record against a fixed set of layouts and
 * fills a RecordTable whose strings and Int32 arrays are views into the input. parse() reads the
 * header, then dispatches on type bytes until the message end record; indexObjects() then builds
 * the id lookup and the table is moved out, so a parser serves one parse. References stay plain
 * ids here. recordType_, recordLayout_, recordId_ and member_ follow the reading position, so that
 * currentRecord() and currentMember() can describe the place of a fault after it was thrown.
 */
#include "engine/serial/nrbf/StreamParser.h"

#include "engine/serial/nrbf/Describe.h"
#include "engine/serial/nrbf/DotNetLayouts.h"
#include "engine/serial/nrbf/Limits.h"
#include "engine/serial/nrbf/ReadFault.h"

#include <fmt/core.h>

#include <algorithm>

namespace tf::nrbf {

// The root layout must stay first: metadata() takes layouts_[0] as the record's name in its
// message about foreign classes.
StreamParser::StreamParser(std::span<const std::uint8_t> bytes, const ClassLayout& root)
    : in_(bytes),
      layouts_{&root,
               &DotNetLayouts::int32List(),
               &DotNetLayouts::stringList(),
               &DotNetLayouts::int32Map(),
               &DotNetLayouts::treeSet(),
               &DotNetLayouts::emptyTreeSet(),
               &DotNetLayouts::pairComparer(),
               &DotNetLayouts::keyComparer(),
               &DotNetLayouts::pair()} {
  table_.objects.reserve(bytes.size() / 64 + 16);  // a guess that fits a save record
  table_.slots.reserve(bytes.size() / 32 + 16);
}

// Built in place: a variant handed over by value costs a stalled copy per object.
template <class T> void StreamParser::add(std::int32_t id, std::size_t offset, const T& object) {
  if (id <= 0) throw ReadFault{offset, fmt::format("object id {}; ids are positive", id)};
  // indexObjects() allocates maxId_ + 1 entries, so this bound ties the index to the input's size:
  // in a stream of 200 bytes id 199 passes and id 200 is refused.
  if (static_cast<std::size_t>(id) >= in_.size())
    throw ReadFault{offset, fmt::format("object id {}, more than a stream of {} bytes numbers", id, in_.size())};
  maxId_ = std::max(maxId_, id);
  table_.objects.emplace_back(id, offset, object);
}

// Uses the most specific description known so far: the layout's title once the class is
// identified, otherwise the record type. recordId_ stays 0 until an id has been read, and the
// record is then named without one.
std::string StreamParser::currentRecord() const {
  if (!recordType_) return {};
  if (recordLayout_) return fmt::format("{} {}", recordLayout_->title, recordId_);
  if (*recordType_ == RecordType::Header || *recordType_ == RecordType::MessageEnd)
    return std::string(Describe::record(*recordType_));
  if (recordId_ == 0) return fmt::format("the {} record", Describe::record(*recordType_));
  return fmt::format("{} {}", Describe::record(*recordType_), recordId_);
}

std::string StreamParser::currentMember() const { return member_ ? std::string(member_->name) : std::string(); }

RecordTable StreamParser::parse() {
  header();
  for (;;) {
    // Reset for each record, so that a fault before the new id or class is known does not name the
    // previous one.
    recordLayout_ = nullptr;
    member_ = nullptr;
    recordId_ = 0;
    std::size_t at = in_.position();
    if (in_.remaining() == 0) {
      // Set by hand, so that the fault is reported against the record that is absent.
      recordType_ = RecordType::MessageEnd;
      in_.fail("the data ends before the message end record");
    }
    std::uint8_t b = in_.byte("a record type");
    // The enum has a fixed underlying type, so any byte may be cast; values without a case below
    // reach the default.
    recordType_ = static_cast<RecordType>(b);
    switch (*recordType_) {
      case RecordType::Library: library(); break;
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: classRecord(*recordType_); break;
      case RecordType::ArraySinglePrimitive: int32Array(); break;
      case RecordType::ArraySingleString: stringArray(); break;
      case RecordType::BinaryArray: pairArray(); break;
      case RecordType::MessageEnd:
        if (in_.remaining() > 0) in_.fail(fmt::format("{} bytes follow the message end", in_.remaining()));
        indexObjects();
        return std::move(table_);
      default:
        // The byte starts no accepted record, so none is named, and the fault points at the byte
        // itself rather than past it.
        recordType_.reset();
        throw ReadFault{at, fmt::format("{} where a record starts", Describe::recordByte(b))};
    }
  }
}

void StreamParser::header() {
  recordType_ = RecordType::Header;
  std::uint8_t b = in_.byte("the header");
  if (b != static_cast<std::uint8_t>(RecordType::Header))
    throw ReadFault{0,
                    fmt::format("not an MS-NRBF stream: it starts with byte 0x{:02x}, not the header record 0x00", b)};
  table_.rootId = in_.int32("the root id");
  std::int32_t headerId = in_.int32("the header id");
  std::int32_t major = in_.int32("the major version");
  std::int32_t minor = in_.int32("the minor version");
  if (table_.rootId <= 0) in_.fail(fmt::format("root id {}, expected a positive id", table_.rootId));
  if (headerId != -1) in_.fail(fmt::format("header id {}, expected -1 (no remoting headers)", headerId));
  if (major != 1 || minor != 0) in_.fail(fmt::format("format version {}.{}, expected 1.0", major, minor));
}

void StreamParser::library() {
  recordId_ = in_.int32("a library id");
  // The name is read but not compared, so the library may have any name; only its id matters to
  // the class records that follow.
  in_.name("a library name");
  if (recordId_ <= 0) in_.fail(fmt::format("library id {}, expected a positive id", recordId_));
  if (!libraries_.insert(recordId_).second) in_.fail(fmt::format("library id {} is defined twice", recordId_));
}

void StreamParser::classRecord(RecordType type) {
  // The type byte is already consumed, so the record starts one byte back.
  std::size_t at = in_.position() - 1;
  recordId_ = in_.int32("an object id");
  const ClassLayout* layout = nullptr;
  if (type == RecordType::ClassWithId) {
    std::int32_t metadataId = in_.int32("a metadata id");
    // A ClassWithId record has no names or types of its own: it gives the id of an earlier class
    // record and takes over that layout, then goes straight on to the values.
    layout = knownMetadata(metadataId);
    if (!layout) in_.fail(fmt::format("metadata id {} names no class record before it", metadataId));
    recordLayout_ = layout;
  } else {
    layout = &metadata(type, recordId_);
  }
  // Pairs are kept as plain key and value runs by pairArray(), never as objects, so this layout
  // must not reach add().
  if (layout == &DotNetLayouts::pair()) in_.fail("a KeyValuePair outside of its array");
  // Inline strings are added while the slots are read, so they precede their holder in
  // table_.objects although their offsets are higher.
  std::size_t first = slots(*layout);
  add(recordId_, at, RecordTable::ClassObject{layout, first});
}

// Reads a full class description and finds its layout by name and member count together, because
// one name may have several forms. Member names, declared types and the use of a library must then
// match that layout exactly, in order.
const ClassLayout& StreamParser::metadata(RecordType type, std::int32_t id) {
  std::string_view name = in_.name("a class name");
  std::int32_t count = in_.int32("a member count");
  const ClassLayout* layout = nullptr;
  bool nameKnown = false;
  for (const ClassLayout* l : layouts_) {
    if (l->name != name) continue;
    nameKnown = true;
    if (static_cast<std::int32_t>(l->members.size()) == count) layout = l;
  }
  if (!nameKnown)
    in_.fail(fmt::format("class {} is not part of a {} record", Describe::quoted(name), layouts_[0]->title));
  if (!layout)
    in_.fail(fmt::format("class {} with {} members, which no form of it has", Describe::typeName(name), count));
  recordLayout_ = layout;
  // Mscorlib classes are written as system class records, which carry no library id; the other
  // classes end their description with one. The record type must therefore agree with the layout,
  // or the bytes after the types would be misread.
  bool withLibrary = layout->library != ClassLayout::Library::Mscorlib;
  if (withLibrary != (type == RecordType::ClassWithMembersAndTypes))
    in_.fail(fmt::format("{} written as a {} record", layout->title, Describe::record(type)));
  for (const auto& m : layout->members) {
    member_ = &m;
    std::string_view found = in_.name("a member name");
    if (found != m.name) in_.fail(fmt::format("member named {}, expected '{}'", Describe::quoted(found), m.name));
  }
  memberTypes(*layout);
  member_ = nullptr;
  if (withLibrary) {
    std::int32_t lib = in_.int32("a library id");
    if (!libraries_.contains(lib)) in_.fail(fmt::format("library id {} names no library record before it", lib));
  }
  // Registered once the description has been checked in full, so that ClassWithId records can name
  // it. Pair structs are registered here too, although they never pass through add().
  if (!metadata_.emplace(id, layout).second) in_.fail(fmt::format("class metadata id {} is defined twice", id));
  return *layout;
}

// The stream lists the type bytes of all members first and the additional type details after them,
// hence two loops. For members Int32, String and Class that is three type bytes, then a primitive
// byte, nothing for the string, and a type name with a library id.
void StreamParser::memberTypes(const ClassLayout& layout) {
  for (const auto& m : layout.members) {
    member_ = &m;
    std::uint8_t b = in_.byte("a member type");
    if (b != static_cast<std::uint8_t>(m.type))
      in_.fail(fmt::format("declared as {}, expected {}", Describe::binaryType(b),
                           Describe::binaryType(static_cast<std::uint8_t>(m.type))));
  }
  for (const auto& m : layout.members) {
    member_ = &m;
    switch (m.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: {
        std::uint8_t p = in_.byte("a primitive type");
        if (p != static_cast<std::uint8_t>(m.primitive))
          in_.fail(fmt::format("declared as {}, expected {}", Describe::primitive(p),
                               Describe::primitive(static_cast<std::uint8_t>(m.primitive))));
        break;
      }
      case BinaryType::SystemClass:
      case BinaryType::Class: {
        std::string_view name = in_.name("a type name");
        if (name != m.typeName)
          in_.fail(
              fmt::format("declared as {}, expected {}", Describe::typeName(name), Describe::typeName(m.typeName)));
        if (m.type == BinaryType::Class) {
          std::int32_t lib = in_.int32("a library id");
          if (!libraries_.contains(lib)) in_.fail(fmt::format("library id {} names no library record before it", lib));
        }
        break;
      }
      case BinaryType::String:
      case BinaryType::StringArray: break;
    }
  }
}

// Returns where the record's values start. Member k is later looked up at first + k, so the values
// must be pushed in layout order and without gaps; this holds because slot() accepts no nested
// class record that would push its own.
std::size_t StreamParser::slots(const ClassLayout& layout) {
  std::size_t first = table_.slots.size();
  for (const auto& m : layout.members) {
    member_ = &m;
    table_.slots.push_back(slot(m));
  }
  member_ = nullptr;
  return first;
}

// A miss returns before the remembered id and layout are touched, so they keep matching an entry
// of metadata_. Entries are not replaced either, as metadata() refuses a second definition of an
// id.
const ClassLayout* StreamParser::lookUpMetadata(std::int32_t id) {
  auto it = metadata_.find(id);
  if (it == metadata_.end()) return nullptr;
  lastMetadataId_ = id;
  lastMetadata_ = it->second;
  return lastMetadata_;
}

// Primitives stand bare in the stream, while other members begin with a record type byte. A
// reference is checked only for a positive id, because its object may come later; ShapeResolver
// looks it up.
RecordTable::Slot StreamParser::slot(const ClassLayout::Member& m) {
  using Kind = RecordTable::Slot::Kind;
  if (m.type == BinaryType::Primitive) {
    if (m.primitive == PrimitiveType::Single) return {Kind::Single, 0, in_.single("a Single")};
    return {Kind::Int32, in_.int32("an Int32"), 0};
  }
  std::uint8_t b = in_.byte("a member value");
  switch (static_cast<RecordType>(b)) {
    case RecordType::ObjectNull: return {};
    case RecordType::MemberReference: {
      std::int32_t id = in_.int32("a reference");
      if (id <= 0) in_.fail(fmt::format("a reference to object id {}; ids are positive", id));
      return {Kind::Object, id, 0};
    }
    // An inline string is accepted only where the member is declared as String; for the rest it
    // falls through to the fault below.
    case RecordType::ObjectString:
      if (m.type == BinaryType::String) return {Kind::Object, inlineString(), 0};
      break;
    default: break;
  }
  in_.fail(fmt::format("{}, expected {}", Describe::recordByte(b),
                       m.type == BinaryType::String ? "a string, a reference or null" : "a reference or null"));
}

// Stores the string as an object under its own id, so that the holder and any other reference
// reach it the same way.
std::int32_t StreamParser::inlineString() {
  std::size_t at = in_.position() - 1;
  std::int32_t id = in_.int32("a string id");
  std::string_view s = in_.text("a string");
  add(id, at, s);
  return id;
}

// Bounds a length before anything is reserved or read for it. bytesPerItem is a lower bound on an
// item's size: an Int32 array of 3 needs 12 bytes, so with 11 left it is refused here. Passing 0
// leaves only the item limit.
std::int32_t StreamParser::count(std::string_view what, std::size_t bytesPerItem) {
  std::int32_t n = in_.int32("a length");
  if (n < 0) in_.fail(fmt::format("{} of negative length {}", what, n));
  auto items = static_cast<std::size_t>(n);
  if (items > Limits::kMaxItems)
    in_.fail(fmt::format("{} of {} items, more than the {} allowed", what, n, Limits::kMaxItems));
  if (items * bytesPerItem > in_.remaining())
    in_.fail(
        fmt::format("{} of {} items needs at least {} bytes, {} left", what, n, items * bytesPerItem, in_.remaining()));
  return n;
}

void StreamParser::int32Array() {
  std::size_t at = in_.position() - 1;
  recordId_ = in_.int32("an object id");
  std::int32_t n = count("an Int32 array", 4);
  std::uint8_t p = in_.byte("a primitive type");
  if (p != static_cast<std::uint8_t>(PrimitiveType::Int32))
    in_.fail(fmt::format("an array of {}, expected Int32", Describe::primitive(p)));
  auto data = in_.take(static_cast<std::size_t>(n) * 4, "the array items");
  add(recordId_, at, RecordTable::Int32Array{n, data});
}

void StreamParser::stringArray() {
  std::size_t at = in_.position() - 1;
  recordId_ = in_.int32("an object id");
  // Nulls come in runs, so the length says nothing about the bytes: only real items are stored.
  std::int32_t n = count("a string array", 0);
  auto& items = table_.stringItems;
  // The run begins at the current end of the shared vector; its count is filled in after the loop,
  // since nulls make it smaller than n.
  RecordTable::StringArray array{n, {items.size(), 0}};
  std::int32_t i = 0;
  // i counts positions, nulls included, while only real items are stored. With n = 5, a string, a
  // run of 3 nulls and a reference store positions 0 and 4, so the count is 2.
  while (i < n) {
    std::size_t itemAt = in_.position();
    std::uint8_t b = in_.byte("an array item");
    std::int32_t nulls = 0;
    switch (static_cast<RecordType>(b)) {
      case RecordType::ObjectString: items.emplace_back(i++, inlineString()); continue;
      case RecordType::MemberReference: {
        std::int32_t id = in_.int32("a reference");
        if (id <= 0) in_.fail(fmt::format("a reference to object id {}; ids are positive", id));
        items.emplace_back(i++, id);
        continue;
      }
      case RecordType::ObjectNull: nulls = 1; break;
      case RecordType::ObjectNullMultiple256: nulls = in_.byte("a null count"); break;
      case RecordType::ObjectNullMultiple: nulls = in_.int32("a null count"); break;
      default:
        throw ReadFault{itemAt, fmt::format("{} in a string array, expected a string, a reference or nulls",
                                            Describe::recordByte(b))};
    }
    // A run of 0 would not advance i and a longer one would pass the end of the array. Comparing
    // with n - i avoids the overflow that i + nulls could cause.
    if (nulls < 1 || nulls > n - i) in_.fail(fmt::format("a run of {} nulls where {} items are left", nulls, n - i));
    i += nulls;
  }
  array.items.count = items.size() - array.items.first;
  add(recordId_, at, array);
}

void StreamParser::pairArray() {
  std::size_t at = in_.position() - 1;
  recordId_ = in_.int32("an object id");
  std::uint8_t shape = in_.byte("an array type");
  if (shape != 0) in_.fail(fmt::format("array type {}, expected a single-dimensional array (0)", shape));
  std::int32_t rank = in_.int32("a rank");
  if (rank != 1) in_.fail(fmt::format("rank {}, expected 1", rank));
  std::int32_t n = count("a KeyValuePair array", 8);
  std::uint8_t type = in_.byte("an item type");
  if (type != static_cast<std::uint8_t>(BinaryType::SystemClass))
    in_.fail(fmt::format("items declared as {}, expected SystemClass", Describe::binaryType(type)));
  std::string_view name = in_.name("an item type name");
  if (name != DotNetLayouts::pairTypeName())
    in_.fail(fmt::format("items of type {}, expected KeyValuePair<Int32,Int32>", Describe::typeName(name)));
  auto& pairs = table_.pairs;
  // The count can be set in advance, unlike for strings, because pair() accepts no nulls: n items
  // give exactly n pairs.
  RecordTable::PairArray array{{pairs.size(), static_cast<std::size_t>(n)}};
  pairs.reserve(pairs.size() + static_cast<std::size_t>(n));
  // pair() overwrites recordId_ and recordLayout_ for each struct. The array's id is kept aside
  // and its description restored before add(), whose fault would otherwise name the last pair.
  std::int32_t arrayId = recordId_;
  const ClassLayout& pairLayout = DotNetLayouts::pair();
  for (std::int32_t i = 0; i < n; ++i) pairs.push_back(pair(pairLayout));
  recordLayout_ = nullptr;
  recordType_ = RecordType::BinaryArray;
  recordId_ = arrayId;
  add(arrayId, at, array);
}

// The first pair of a stream has to carry the full class description; later ones may refer to it
// by metadata id. Both forms end in the same 8 bytes, key then value. The struct's id does not go
// through add(), which would refuse the negative ids that ObjectIds gives to structs.
RecordTable::IntPair StreamParser::pair(const ClassLayout& pairLayout) {
  std::size_t itemAt = in_.position();
  std::uint8_t b = in_.byte("an array item");
  auto type = static_cast<RecordType>(b);
  if (type == RecordType::SystemClassWithMembersAndTypes) {
    recordId_ = in_.int32("a struct id");
    if (&metadata(type, recordId_) != &pairLayout)
      in_.fail(fmt::format("a {} inside a KeyValuePair array", recordLayout_->title));
  } else if (type == RecordType::ClassWithId) {
    recordId_ = in_.int32("a struct id");
    std::int32_t metadataId = in_.int32("a metadata id");
    if (knownMetadata(metadataId) != &pairLayout)
      in_.fail(fmt::format("metadata id {} names no KeyValuePair record before it", metadataId));
  } else {
    throw ReadFault{itemAt,
                    fmt::format("{} in a KeyValuePair array, expected a KeyValuePair", Describe::recordByte(b))};
  }
  recordLayout_ = &pairLayout;
  member_ = &pairLayout.members[0];
  std::int32_t key = in_.int32("a key");
  member_ = &pairLayout.members[1];
  std::int32_t value = in_.int32("a value");
  member_ = nullptr;
  return {key, value};
}

// Runs after the last record, when maxId_ is final. Positions are stored plus one so that 0 can
// mean no object: the first object in the table, with id 7, gives byId[7] = 1.
void StreamParser::indexObjects() {
  auto& index = table_.byId;
  index.assign(static_cast<std::size_t>(maxId_) + 1, 0);
  for (std::size_t i = 0; i < table_.objects.size(); ++i) {
    const RecordTable::Entry& e = table_.objects[i];
    std::uint32_t& at = index[static_cast<std::size_t>(e.id)];
    if (at != 0) {
      // The record being read is the message end, which is not at fault, so no record is named;
      // the offset is that of the entry found second in the table.
      recordType_.reset();
      throw ReadFault{e.offset, fmt::format("object id {} is defined twice", e.id)};
    }
    at = static_cast<std::uint32_t>(i + 1);
  }
}

}  // namespace tf::nrbf
