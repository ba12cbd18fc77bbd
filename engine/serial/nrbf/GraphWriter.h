#pragma once
// One write of a record: walks the object graph the .NET side would hold for the values
// (a canonical graph: lists grown one add at a time, equal strings one object, shared empty
// arrays and key comparer) and writes it in the reference serialiser's order: the root's
// members first, then every referenced object in first-in-first-out order of its first reference.
#include "engine/serial/nrbf/ByteOutput.h"
#include "engine/serial/nrbf/ClassLayout.h"
#include "engine/serial/nrbf/MemberValue.h"
#include "engine/serial/nrbf/ObjectIds.h"
#include "engine/serial/nrbf/RecordShape.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace tf::nrbf {

class GraphWriter {
 public:
  explicit GraphWriter(std::string_view libraryName) : libraryName_(libraryName) {}

  std::vector<std::uint8_t> write(const RecordShape& shape, std::span<const MemberValue> values);

 private:
  enum class Kind { Int32List, StringList, Int32Array, StringArray, Map, Set, PairComparer, KeyComparer, PairArray };
  struct Pending {
    Kind kind;
    std::int32_t id;
    const void* data;  // the Int32List, StringList or Int32Map the object stands for
  };

  void beginClass(const ClassLayout& layout, std::int32_t id);
  void beginOtherClass(const ClassLayout& layout, std::int32_t id);  // than the last one found
  void library(ClassLayout::Library which);
  void member(const MemberValue& value);
  void text(std::string_view s);
  void reference(Kind kind, const void* data);
  void sharedReference(ObjectIds::Shared which, Kind kind);
  void writePending(Pending p);  // by value: it may add to pending_
  void int32List(std::int32_t id, const Int32List& list);
  void stringList(std::int32_t id, const StringList& list);
  void int32Array(std::int32_t id, const Int32List& list);
  void stringArray(std::int32_t id, const StringList& list);
  void set(std::int32_t id, const Int32Map& map);
  void pairArray(std::int32_t id, const Int32Map& map);

  std::string_view libraryName_;
  ByteOutput out_;
  ObjectIds ids_;
  std::vector<Pending> pending_;  // first in, first out: written from pendingHead_ on
  std::size_t pendingHead_ = 0;
  std::vector<std::pair<const ClassLayout*, std::int32_t>> metadata_;  // layout -> id of its full record
  const ClassLayout* lastLayout_ = nullptr;                            // the last one found in metadata_
  std::int32_t lastMetadataId_ = 0;
  std::int32_t recordLibrary_ = 0;
  std::int32_t systemLibrary_ = 0;
};

}  // namespace tf::nrbf
