#pragma once
// What StreamParser found in a stream: every object record by id, unresolved. Strings and
// primitive arrays are views into the input, so building the table allocates in proportion
// to the records present, never to a length read from the data. Objects sit in one vector in
// stream order with an index by id (ids are below the stream's size, see StreamParser); the
// member values of all class records, the items of all string arrays and the pairs of all
// KeyValuePair arrays each in one vector more.
#include "engine/serial/nrbf/ClassLayout.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tf::nrbf {

struct RecordTable {
  // One member value as the record holds it: a primitive, or null, or the id of an object.
  struct Slot {
    enum class Kind { Null, Object, Int32, Single } kind = Kind::Null;
    std::int32_t number = 0;  // the Int32 or the object id
    float single = 0;
  };
  struct ClassObject {
    const ClassLayout* layout;
    std::size_t firstSlot;  // its members' values: slots[firstSlot] onwards
  };
  struct Int32Array {
    std::int32_t length;
    std::span<const std::uint8_t> data;
  };
  using IntPair = std::pair<std::int32_t, std::int32_t>;
  // A run of stringItems or pairs.
  struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  struct StringArray {
    std::int32_t length;
    Run items;  // index, string id; the rest are null
  };
  struct PairArray {
    Run pairs;  // key, value
  };
  using Object = std::variant<ClassObject, std::string_view, Int32Array, StringArray, PairArray>;

  struct Entry {
    std::int32_t id;
    std::size_t offset;
    Object object;
    bool used = false;
  };

  Entry* find(std::int32_t id) {
    if (id <= 0 || static_cast<std::size_t>(id) >= byId.size() || byId[static_cast<std::size_t>(id)] == 0)
      return nullptr;
    return &objects[byId[static_cast<std::size_t>(id)] - 1];
  }
  const Slot& slot(const ClassObject& c, std::size_t member) const { return slots[c.firstSlot + member]; }
  std::span<const IntPair> items(const StringArray& a) const {
    return std::span(stringItems).subspan(a.items.first, a.items.count);
  }
  std::span<const IntPair> items(const PairArray& a) const {
    return std::span(pairs).subspan(a.pairs.first, a.pairs.count);
  }

  std::int32_t rootId = 0;
  std::vector<Entry> objects;
  std::vector<std::uint32_t> byId;  // id -> 1 + position in objects, 0 where no object has the id
  std::vector<Slot> slots;
  std::vector<IntPair> stringItems;
  std::vector<IntPair> pairs;
};

}  // namespace tf::nrbf
