/*
 * Walks from the root object through the references of a RecordTable and builds one value per
 * shape member. resolve() hands each slot to value(), whose helpers follow references through
 * classObject() and object(); both go through entry(), which marks what was reached so that
 * checkAllUsed() can refuse leftovers at the end. offset_, member_ and inner_ hold the current
 * place for fault messages, so they have to be set before the check they describe.
 */
#include "engine/serial/nrbf/ShapeResolver.h"

#include "engine/serial/nrbf/DotNetLayouts.h"
#include "engine/serial/nrbf/Limits.h"
#include "engine/serial/nrbf/ReadFault.h"

#include <fmt/core.h>

#include <cstring>

namespace tf::nrbf {

namespace {

std::string describe(const RecordTable::Object& o) {
  if (const auto* c = std::get_if<RecordTable::ClassObject>(&o)) return fmt::format("a {}", c->layout->title);
  if (std::holds_alternative<std::string_view>(o)) return "a string";
  if (std::holds_alternative<RecordTable::Int32Array>(o)) return "an Int32 array";
  if (std::holds_alternative<RecordTable::StringArray>(o)) return "a string array";
  return "a KeyValuePair array";
}

}  // namespace

// Names the root only while its members are being resolved; a missing root, a root of the wrong
// class and a stray object are reported without a record.
std::string ShapeResolver::currentRecord() const {
  return atRoot_ ? fmt::format("{} {}", root_.title, table_.rootId) : std::string();
}

std::string ShapeResolver::currentMember() const {
  if (!member_) return {};
  return inner_ ? fmt::format("{}.{}", member_->name, inner_) : member_->name;
}

void ShapeResolver::fail(std::size_t offset, std::string problem) const { throw ReadFault{offset, std::move(problem)}; }

std::vector<MemberValue> ShapeResolver::resolve() {
  RecordTable::Entry* found = table_.find(table_.rootId);
  if (!found) fail(0, fmt::format("the root object {} is not in the stream", table_.rootId));
  RecordTable::Entry& rootEntry = *found;
  rootEntry.used = true;
  const auto* root = std::get_if<ClassObject>(&rootEntry.object);
  // Layouts are compared by address: root_ has to be the very object the parser was given.
  if (!root || root->layout != &root_)
    fail(rootEntry.offset, fmt::format("the root object {} is {}, expected a {}", table_.rootId,
                                       describe(rootEntry.object), root_.title));
  atRoot_ = true;
  std::vector<MemberValue> values;
  values.reserve(shape_.members().size());
  for (std::size_t i = 0; i < shape_.members().size(); ++i) {
    // Resolving the previous member may have moved offset_ to an inner object, so it goes back to
    // the root each time.
    offset_ = rootEntry.offset;
    member_ = &shape_.members()[i];
    inner_ = nullptr;
    values.push_back(value(member_->kind, table_.slot(*root, i)));
  }
  // Cleared before the final check, so that a stray object is not blamed on the last member.
  atRoot_ = false;
  member_ = nullptr;
  checkAllUsed();
  return values;
}

MemberValue ShapeResolver::value(MemberKind kind, const Slot& slot) {
  switch (kind) {
    // The parser fills a slot by the layout's declared type, so primitives are taken without
    // looking at the slot's kind.
    case MemberKind::Single: return slot.single;
    case MemberKind::Int32: return slot.number;
    case MemberKind::String:
      if (slot.kind == Slot::Kind::Null) return Null{};
      return std::string(text(slot));
    case MemberKind::Int32List: return int32List(slot);
    case MemberKind::StringList: return stringList(slot);
    case MemberKind::Int32Map: return int32Map(slot);
  }
  return Null{};
}

// Follows a reference and marks its object as used; null and an id without an object are faults.
// Reaching an object twice is allowed, since collections may share one.
RecordTable::Entry& ShapeResolver::entry(const Slot& slot) {
  if (slot.kind != Slot::Kind::Object) fail(offset_, "null where the object is required");
  RecordTable::Entry* e = table_.find(slot.number);
  if (!e) fail(offset_, fmt::format("a reference to object {}, which the stream does not hold", slot.number));
  e->used = true;
  return *e;
}

// Accepts either of two layouts and moves offset_ to the object found, so that later faults about
// its members point there. Callers that return to an outer object must save offset_ first and put
// it back.
const RecordTable::ClassObject& ShapeResolver::classObject(const Slot& slot, const ClassLayout& expected,
                                                           const ClassLayout* alternative) {
  RecordTable::Entry& e = entry(slot);
  const auto* c = std::get_if<ClassObject>(&e.object);
  if (!c || (c->layout != &expected && c->layout != alternative))
    fail(e.offset, fmt::format("object {} is {}, expected a {}", slot.number, describe(e.object), expected.title));
  offset_ = e.offset;
  return *c;
}

template <class T> const T& ShapeResolver::object(const Slot& slot, const char* expected) {
  RecordTable::Entry& e = entry(slot);
  const T* o = std::get_if<T>(&e.object);
  if (!o) fail(e.offset, fmt::format("object {} is {}, expected {}", slot.number, describe(e.object), expected));
  offset_ = e.offset;
  return *o;
}

// The budget counts uses, not stored strings: a 100-byte string referenced three times adds 300,
// because each use is copied into the result. On success offset_ returns to the holder of the
// string; on a fault it stays at the string.
std::string_view ShapeResolver::text(const Slot& slot) {
  std::size_t at = offset_;
  std::string_view s = object<std::string_view>(slot, "a string");
  textBytes_ += s.size();
  if (textBytes_ > Limits::kMaxTextBytes)
    fail(offset_, fmt::format("the strings of the record come to more than {} bytes", Limits::kMaxTextBytes));
  offset_ = at;
  return s;
}

MemberValue ShapeResolver::int32List(const Slot& slot) {
  if (slot.kind == Slot::Kind::Null) return Null{};
  const ClassObject& list = classObject(slot, DotNetLayouts::int32List());
  std::size_t listAt = offset_;
  inside("_items");
  const auto& items = object<RecordTable::Int32Array>(table_.slot(list, 0), "an Int32 array");
  std::int32_t size = table_.slot(list, 1).number;
  offset_ = listAt;
  inside("_size");
  // The array's length is the list's capacity, so size may be smaller: size 3 with 4 items yields
  // three values and ignores the fourth. This check also keeps the loop below inside the array's
  // data.
  if (size < 0 || size > items.length)
    fail(offset_, fmt::format("size {} outside the {} items of its array", size, items.length));
  Int32List out(static_cast<std::size_t>(size));
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Assembled byte by byte from little-endian order, so neither the host's byte order nor
    // alignment matters: 2c 01 00 00 gives 300.
    const std::uint8_t* b = items.data.data() + 4 * i;
    std::uint32_t v =
        std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
    out[i] = static_cast<std::int32_t>(v);
  }
  return out;
}

MemberValue ShapeResolver::stringList(const Slot& slot) {
  if (slot.kind == Slot::Kind::Null) return Null{};
  const ClassObject& list = classObject(slot, DotNetLayouts::stringList());
  std::size_t listAt = offset_;
  inside("_items");
  const auto& items = object<RecordTable::StringArray>(table_.slot(list, 0), "a string array");
  std::size_t arrayAt = offset_;
  std::int32_t size = table_.slot(list, 1).number;
  offset_ = listAt;
  inside("_size");
  if (size < 0 || size > items.length)
    fail(offset_, fmt::format("size {} outside the {} items of its array", size, items.length));
  inside("_items");
  StringList out(static_cast<std::size_t>(size));
  // Only non-null items are stored, and positions not visited keep their empty optional: size 3
  // with items at 0 and 2 gives text, null, text.
  for (const auto& [index, stringId] : table_.items(items)) {
    // The .NET list clears the slots past its size; a string there is not what it writes.
    offset_ = arrayAt;
    if (index >= size) fail(offset_, fmt::format("item {} past the list's size {} is not null", index, size));
    out[static_cast<std::size_t>(index)].emplace(text({Slot::Kind::Object, stringId, 0}));
  }
  return out;
}

MemberValue ShapeResolver::int32Map(const Slot& slot) {
  if (slot.kind == Slot::Kind::Null) return Null{};
  const ClassObject& map = classObject(slot, DotNetLayouts::int32Map());
  inside("_set");
  const ClassObject& set = classObject(table_.slot(map, 0), DotNetLayouts::treeSet(), &DotNetLayouts::emptyTreeSet());
  std::size_t setAt = offset_;
  inside("Comparer");
  // The comparers add nothing to the result, but they must have the right class, and visiting them
  // marks them as used for checkAllUsed().
  const ClassObject& comparer = classObject(table_.slot(set, 1), DotNetLayouts::pairComparer());
  inside("Comparer.keyComparer");
  classObject(table_.slot(comparer, 0), DotNetLayouts::keyComparer());
  offset_ = setAt;
  std::int32_t count = table_.slot(set, 0).number;
  Int32Map out;
  // The empty form is written without items, so it is settled before slot 3 is read.
  if (set.layout == &DotNetLayouts::emptyTreeSet()) {
    inside("Count");
    if (count != 0) fail(offset_, fmt::format("count {} in a set written without items", count));
    return out;
  }
  inside("Items");
  auto pairs = table_.items(object<RecordTable::PairArray>(table_.slot(set, 3), "a KeyValuePair array"));
  if (static_cast<std::size_t>(count) != pairs.size() || count < 0)
    fail(setAt, fmt::format("count {} for {} items", count, pairs.size()));
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    auto [key, value] = pairs[i];
    // Strictly increasing keys rule out duplicates, which emplace_hint would drop silently: 1, 4,
    // 4 fails at the second 4. They also make the end of the map the right hint.
    if (i > 0 && key <= pairs[i - 1].first)
      fail(offset_,
           fmt::format("key {} after key {}: the items are not in increasing key order", key, pairs[i - 1].first));
    out.emplace_hint(out.end(), key, value);
  }
  return out;
}

// Reports the unused object with the lowest offset, not the first in the table: an inline string
// enters the table before the object that holds it. With a class record at 100 and its string at
// 130 both unused, the class is named.
void ShapeResolver::checkAllUsed() {
  const RecordTable::Entry* stray = nullptr;
  std::int32_t strayId = 0;
  for (const auto& e : table_.objects) {
    if (!e.used && (!stray || e.offset < stray->offset)) {
      stray = &e;
      strayId = e.id;
    }
  }
  if (stray)
    fail(stray->offset, fmt::format("object {} ({}) is not part of the record", strayId, describe(stray->object)));
}

}  // namespace tf::nrbf
