/*
 * Writes one record as a header, the root class with its member values, a queue of further objects
 * and an end mark. write() checks kinds and sizes, then emits the root; a collection leaves a
 * reference there and its object joins the queue, and writing that object may queue more. ids_
 * hands out ids and recognises repeated strings, while metadata_ knows which layouts already have
 * a full record. The queue points into the caller's values, which must stay unchanged until
 * write() returns. Ids, metadata and queue are not reset, so one GraphWriter serves one write.
 */
#include "engine/serial/nrbf/GraphWriter.h"

#include "engine/serial/BinaryReader.h"
#include "engine/serial/nrbf/DotNetLayouts.h"
#include "engine/serial/nrbf/Limits.h"
#include "engine/serial/nrbf/ListCapacity.h"
#include "engine/serial/nrbf/RecordType.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace tf::nrbf {

namespace {

void recordType(ByteOutput& out, RecordType t) { out.byte(static_cast<std::uint8_t>(t)); }

// Zero for anything but a collection, so the item limit in write() leaves single values alone.
std::size_t itemCount(const MemberValue& v) {
  if (const auto* ints = std::get_if<Int32List>(&v)) return ints->size();
  if (const auto* strings = std::get_if<StringList>(&v)) return strings->size();
  if (const auto* map = std::get_if<Int32Map>(&v)) return map->size();
  return 0;
}

// Strings as the reader counts them (every occurrence, shared or not), and about how many
// bytes the items of the collections come to, to size the output once.
struct Totals {
  std::size_t texts = 0;
  std::size_t textBytes = 0;
  std::size_t itemBytes = 0;
};

Totals totals(std::span<const MemberValue> values) {
  Totals t;
  auto add = [&t](const std::string& s) {
    ++t.texts;
    t.textBytes += s.size();
  };
  for (const MemberValue& v : values) {
    if (const auto* s = std::get_if<std::string>(&v)) add(*s);
    // Counts the capacity, since the array is written with its unused slots: 5 ints take 8 slots,
    // 32 bytes.
    if (const auto* ints = std::get_if<Int32List>(&v))
      t.itemBytes += 4 * static_cast<std::size_t>(ListCapacity::ofAdded(ints->size()));
    // 17 is one record type byte and four Int32s: id, metadata id, key and value.
    if (const auto* map = std::get_if<Int32Map>(&v)) t.itemBytes += 17 * map->size();  // a ClassWithId record each
    if (const auto* strings = std::get_if<StringList>(&v))
      for (const auto& item : *strings)
        if (item) add(*item);
  }
  return t;
}

// Picks the shortest form: one null takes 1 byte, 2 to 255 take 2, and 256 or more take 5. Callers
// pass at least 1, as a run of 0 has no form here.
void nullRun(ByteOutput& out, std::int32_t n) {
  if (n == 1) {
    recordType(out, RecordType::ObjectNull);
  } else if (n < 256) {
    recordType(out, RecordType::ObjectNullMultiple256);
    out.byte(static_cast<std::uint8_t>(n));
  } else {
    recordType(out, RecordType::ObjectNullMultiple);
    out.int32(n);
  }
}

}  // namespace

std::vector<std::uint8_t> GraphWriter::write(const RecordShape& shape, std::span<const MemberValue> values) {
  const auto& members = shape.members();
  if (values.size() != members.size())
    throw std::invalid_argument(
        fmt::format("{} has {} members, {} values given", shape.className(), members.size(), values.size()));
  // These checks come before the first byte is written. The later casts of sizes and capacities to
  // Int32 rely on the item limit: 65536 items at most, which is also the largest capacity.
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (!fitsKind(values[i], members[i].kind))
      throw std::invalid_argument(fmt::format("{}.{} holds a {}, the value given is not one", shape.className(),
                                              members[i].name, kindName(members[i].kind)));
    if (itemCount(values[i]) > Limits::kMaxItems)
      throw std::length_error(fmt::format("{}.{} has more than {} items, more than a reader accepts", shape.className(),
                                          members[i].name, Limits::kMaxItems));
  }
  // The variable hides the function of the same name within its own initialiser, so the call has
  // to be qualified.
  Totals totals = nrbf::totals(values);
  if (totals.textBytes > Limits::kMaxTextBytes)
    throw std::length_error(fmt::format("{} holds more than {} bytes of text, more than a reader accepts",
                                        shape.className(), Limits::kMaxTextBytes));
  ids_.expectTexts(totals.texts);
  // Records, ids and length prefixes: a few bytes per text, and some 8 KB of class metadata.
  out_.reserve(totals.textBytes + 8 * totals.texts + totals.itemBytes + 64 * values.size() + 8192);
  // Drawn first because the header names the root by its id before the root's own record appears.
  std::int32_t rootId = ids_.fresh();
  recordType(out_, RecordType::Header);
  out_.int32(rootId);
  out_.int32(-1);  // header id
  out_.int32(1);   // major version
  out_.int32(0);   // minor version
  beginClass(shape.layout(), rootId);
  // Values follow the order in which the class record declared its members, since nothing in the
  // stream names them again.
  for (const MemberValue& v : values) member(v);
  while (pendingHead_ < pending_.size()) writePending(pending_[pendingHead_++]);
  recordType(out_, RecordType::MessageEnd);
  return out_.take();
}

// An id of 0 means the library has no record yet, so a library is declared once and later calls
// return without output.
void GraphWriter::library(ClassLayout::Library which) {
  using Library = ClassLayout::Library;
  if (which == Library::Mscorlib) return;
  std::int32_t& id = which == Library::Record ? recordLibrary_ : systemLibrary_;
  if (id != 0) return;
  id = ids_.library();
  recordType(out_, RecordType::Library);
  out_.int32(id);
  out_.text(which == Library::Record ? libraryName_ : DotNetLayouts::kSystemLibrary);
}

// Layouts are compared by address, not by content, so callers must pass the same object for the
// same class.
void GraphWriter::beginClass(const ClassLayout& layout, std::int32_t id) {
  if (&layout != lastLayout_) {
    beginOtherClass(layout, id);
    return;
  }
  // The items of a dictionary, one after another: kept small, to be inlined in their loop.
  recordType(out_, RecordType::ClassWithId);
  out_.int32s(std::array{id, lastMetadataId_});
}

void GraphWriter::beginOtherClass(const ClassLayout& layout, std::int32_t id) {
  // Only a hit here updates lastLayout_. Of three pairs in a row, the first writes the full
  // record, the second is found by this search, and the third takes the short path in
  // beginClass().
  for (const auto& [known, metadataId] : metadata_) {
    if (known == &layout) {
      lastLayout_ = &layout;
      lastMetadataId_ = metadataId;
      recordType(out_, RecordType::ClassWithId);
      out_.int32(id);
      out_.int32(metadataId);
      return;
    }
  }
  // The object's own id doubles as its metadata id: later objects of the class cite it instead of
  // repeating names and types.
  metadata_.emplace_back(&layout, id);
  // Library records go out before the class record starts, because that record cites their ids and
  // another record cannot be put in the middle of it.
  library(layout.library);
  for (const auto& m : layout.members)
    if (m.type == BinaryType::Class) library(m.library);
  bool system = layout.library == ClassLayout::Library::Mscorlib;
  recordType(out_, system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
  out_.int32(id);
  out_.text(layout.name);
  out_.int32(static_cast<std::int32_t>(layout.members.size()));
  // Names, type bytes and type details are three consecutive runs in the record, so these loops
  // cannot be merged into one.
  for (const auto& m : layout.members) out_.text(m.name);
  for (const auto& m : layout.members) out_.byte(static_cast<std::uint8_t>(m.type));
  for (const auto& m : layout.members) {
    switch (m.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: out_.byte(static_cast<std::uint8_t>(m.primitive)); break;
      case BinaryType::SystemClass: out_.text(m.typeName); break;
      case BinaryType::Class:
        out_.text(m.typeName);
        out_.int32(m.library == ClassLayout::Library::Record ? recordLibrary_ : systemLibrary_);
        break;
      // The type byte says all there is to say about these two, so no detail follows.
      case BinaryType::String:
      case BinaryType::StringArray: break;
    }
  }
  // Only ClassWithMembersAndTypes ends with a library id; the system form implies mscorlib.
  if (!system) out_.int32(layout.library == ClassLayout::Library::Record ? recordLibrary_ : systemLibrary_);
}

// Numbers are written bare, because the class metadata has already declared their type. The other
// values each start a record of their own.
void GraphWriter::member(const MemberValue& value) {
  if (std::holds_alternative<Null>(value)) {
    recordType(out_, RecordType::ObjectNull);
  } else if (const auto* s = std::get_if<std::string>(&value)) {
    text(*s);
  } else if (const auto* f = std::get_if<float>(&value)) {
    out_.single(*f);
  } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
    out_.int32(*i);
  } else if (const auto* ints = std::get_if<Int32List>(&value)) {
    reference(Kind::Int32List, ints);
  } else if (const auto* strings = std::get_if<StringList>(&value)) {
    reference(Kind::StringList, strings);
  } else if (const auto* map = std::get_if<Int32Map>(&value)) {
    reference(Kind::Map, map);
  }
}

void GraphWriter::text(std::string_view s) {
  // A .NET string cannot hold bytes that are not UTF-8, and our reader refuses them.
  if (!isValidUtf8({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}))
    throw std::invalid_argument("a string to save is not UTF-8");
  // The first occurrence carries the characters and an id, and equal strings after it refer to
  // that id: the list a, a gives one ObjectString and one MemberReference.
  ObjectIds::Lookup l = ids_.text(s);
  if (l.firstTime) {
    recordType(out_, RecordType::ObjectString);
    out_.int32(l.id);
    out_.text(s);
  } else {
    recordType(out_, RecordType::MemberReference);
    out_.int32(l.id);
  }
}

// Draws the id now and leaves the object for later, so references point forward in the stream.
// Each call makes a new object: two lists with equal items stay two lists.
void GraphWriter::reference(Kind kind, const void* data) {
  std::int32_t id = ids_.fresh();
  pending_.push_back({kind, id, data});
  recordType(out_, RecordType::MemberReference);
  out_.int32(id);
}

// Queues the object on first use and repeats its id afterwards. The data is null because a shared
// object has no content from the caller; writePending() puts an empty list in its place for the
// arrays.
void GraphWriter::sharedReference(ObjectIds::Shared which, Kind kind) {
  ObjectIds::Lookup l = ids_.shared(which);
  if (l.firstTime) pending_.push_back({kind, l.id, nullptr});
  recordType(out_, RecordType::MemberReference);
  out_.int32(l.id);
}

void GraphWriter::writePending(Pending p) {
  static const Int32List kNoInts;
  static const StringList kNoStrings;
  switch (p.kind) {
    case Kind::Int32List: int32List(p.id, *static_cast<const Int32List*>(p.data)); break;
    case Kind::StringList: stringList(p.id, *static_cast<const StringList*>(p.data)); break;
    case Kind::Int32Array: int32Array(p.id, p.data ? *static_cast<const Int32List*>(p.data) : kNoInts); break;
    case Kind::StringArray: stringArray(p.id, p.data ? *static_cast<const StringList*>(p.data) : kNoStrings); break;
    // A map is written in stages: Map queues Set, and set() queues PairComparer and, if there are
    // entries, PairArray. The same map pointer is handed from Map to Set to PairArray.
    case Kind::Map:
      beginClass(DotNetLayouts::int32Map(), p.id);
      reference(Kind::Set, p.data);
      break;
    case Kind::Set: set(p.id, *static_cast<const Int32Map*>(p.data)); break;
    case Kind::PairComparer:
      beginClass(DotNetLayouts::pairComparer(), p.id);
      sharedReference(ObjectIds::Shared::KeyComparer, Kind::KeyComparer);
      break;
    case Kind::KeyComparer: beginClass(DotNetLayouts::keyComparer(), p.id); break;
    case Kind::PairArray: pairArray(p.id, *static_cast<const Int32Map*>(p.data)); break;
  }
}

void GraphWriter::int32List(std::int32_t id, const Int32List& list) {
  beginClass(DotNetLayouts::int32List(), id);
  // Every empty List<Int32> points at the one empty array of its type.
  if (list.empty())
    sharedReference(ObjectIds::Shared::EmptyInt32Array, Kind::Int32Array);
  else
    reference(Kind::Int32Array, &list);
  // The number of items, not the capacity of the array: 5 ints give 5 here and an array of length
  // 8.
  out_.int32(static_cast<std::int32_t>(list.size()));
  out_.int32(static_cast<std::int32_t>(list.size()));  // _version: one step per add
}

void GraphWriter::stringList(std::int32_t id, const StringList& list) {
  beginClass(DotNetLayouts::stringList(), id);
  if (list.empty())
    sharedReference(ObjectIds::Shared::EmptyStringArray, Kind::StringArray);
  else
    reference(Kind::StringArray, &list);
  out_.int32(static_cast<std::int32_t>(list.size()));
  out_.int32(static_cast<std::int32_t>(list.size()));
}

void GraphWriter::int32Array(std::int32_t id, const Int32List& list) {
  std::int32_t capacity = ListCapacity::ofAdded(list.size());
  recordType(out_, RecordType::ArraySinglePrimitive);
  out_.int32(id);
  out_.int32(capacity);
  out_.byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  out_.int32s(list);
  // Fills the unused slots: 5 ints in a capacity of 8 are followed by 12 zero bytes. An empty list
  // has capacity 0 and adds nothing.
  out_.zeros(4 * (static_cast<std::size_t>(capacity) - list.size()));
}

void GraphWriter::stringArray(std::int32_t id, const StringList& list) {
  std::int32_t capacity = ListCapacity::ofAdded(list.size());
  recordType(out_, RecordType::ArraySingleString);
  out_.int32(id);
  out_.int32(capacity);
  // Nulls are held back until a string or the end follows, so null items at the end merge with the
  // unused slots. The list a, null, b, null, null has capacity 8 and gives a, one null, b and a
  // run of 5.
  std::int32_t nulls = 0;
  for (const auto& s : list) {
    if (!s) {
      ++nulls;
      continue;
    }
    if (nulls > 0) nullRun(out_, nulls);
    nulls = 0;
    text(*s);
  }
  nulls += capacity - static_cast<std::int32_t>(list.size());
  if (nulls > 0) nullRun(out_, nulls);
}

void GraphWriter::set(std::int32_t id, const Int32Map& map) {
  // The empty layout declares no Items, so this choice must agree with the test that guards the
  // PairArray reference below.
  beginClass(map.empty() ? DotNetLayouts::emptyTreeSet() : DotNetLayouts::treeSet(), id);
  out_.int32(static_cast<std::int32_t>(map.size()));
  // Each set gets a comparer object of its own, although the key comparer behind them is shared.
  reference(Kind::PairComparer, nullptr);
  out_.int32(static_cast<std::int32_t>(map.size()));  // Version: one step per add
  if (!map.empty()) reference(Kind::PairArray, &map);
}

void GraphWriter::pairArray(std::int32_t id, const Int32Map& map) {
  recordType(out_, RecordType::BinaryArray);
  out_.int32(id);
  out_.byte(0);   // a single-dimensional array
  out_.int32(1);  // rank
  // The exact number of entries; unlike the lists' arrays, this one has no unused slots.
  out_.int32(static_cast<std::int32_t>(map.size()));
  out_.byte(static_cast<std::uint8_t>(BinaryType::SystemClass));
  out_.text(DotNetLayouts::pairTypeName());
  const ClassLayout& pair = DotNetLayouts::pair();
  for (const auto& [key, value] : map) {
    // Pairs are structs, so they stand inside the array instead of being queued, and take their
    // ids from structId() rather than fresh().
    beginClass(pair, ids_.structId());
    out_.int32s(std::array{key, value});
  }
}

}  // namespace tf::nrbf
