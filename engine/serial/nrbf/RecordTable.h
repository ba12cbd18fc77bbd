#pragma once
// What StreamParser found in a stream: every object record by id, unresolved. Strings and
// primitive arrays are views into the input, so building the table allocates in proportion
// to the records present, never to a length read from the data. Objects sit in one vector in
// stream order with a sorted index by id; the member values of all class records in another.
#include "engine/serial/nrbf/ClassLayout.h"

#include <algorithm>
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
  struct StringArray {
    std::int32_t length;
    std::vector<std::pair<std::int32_t, std::int32_t>> items;  // index, string id; the rest are null
  };
  struct PairArray {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;  // key, value
  };
  using Object = std::variant<ClassObject, std::string_view, Int32Array, StringArray, PairArray>;

  struct Entry {
    std::int32_t id;
    std::size_t offset;
    Object object;
    bool used = false;
  };

  Entry* find(std::int32_t id) {
    auto it = std::lower_bound(byId.begin(), byId.end(), std::pair{id, std::size_t{0}});
    return it != byId.end() && it->first == id ? &objects[it->second] : nullptr;
  }
  const Slot& slot(const ClassObject& c, std::size_t member) const { return slots[c.firstSlot + member]; }

  std::int32_t rootId = 0;
  std::vector<Entry> objects;
  std::vector<std::pair<std::int32_t, std::size_t>> byId;  // id, position in objects; sorted
  std::vector<Slot> slots;
};

}  // namespace tf::nrbf
