#pragma once
// What StreamParser found in a stream: every object record by id, unresolved. Strings and
// primitive arrays are views into the input, so building the table allocates in proportion
// to the records present, never to a length read from the data.
#include "engine/serial/nrbf/ClassLayout.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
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
    std::vector<Slot> slots;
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
    std::size_t offset;
    Object object;
    bool used = false;
  };

  std::int32_t rootId = 0;
  std::unordered_map<std::int32_t, Entry> objects;
};

}  // namespace tf::nrbf
