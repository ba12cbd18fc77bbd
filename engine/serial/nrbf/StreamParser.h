#pragma once
// First pass of the reader: walks the record sequence of an MS-NRBF stream from the header to
// the message end and fills a RecordTable. Only the records and classes a record of the given
// shape can contain are accepted; every class record must match one of the known layouts
// exactly (name, member names, declared types). Throws ReadFault at the first fault.
// Object ids are refused from the size of the stream on: the serialiser hands out one number
// per record or reference, each of them five bytes or more, so a real stream numbers below its
// size, and the index by id stays within four bytes per byte of input.
#include "engine/serial/nrbf/ByteCursor.h"
#include "engine/serial/nrbf/ClassLayout.h"
#include "engine/serial/nrbf/RecordTable.h"
#include "engine/serial/nrbf/RecordType.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tf::nrbf {

class StreamParser {
 public:
  StreamParser(std::span<const std::uint8_t> bytes, const ClassLayout& root);

  RecordTable parse();

  // Where the parser stands, for the error of a fault.
  std::string currentRecord() const;
  std::string currentMember() const;

 private:
  void header();
  void library();
  void classRecord(RecordType type);
  const ClassLayout& metadata(RecordType type, std::int32_t id);
  void memberTypes(const ClassLayout& layout);
  std::size_t slots(const ClassLayout& layout);
  const ClassLayout* knownMetadata(std::int32_t id) {  // inline for runs of ClassWithId records
    return lastMetadata_ && id == lastMetadataId_ ? lastMetadata_ : lookUpMetadata(id);
  }
  const ClassLayout* lookUpMetadata(std::int32_t id);
  void indexObjects();
  RecordTable::Slot slot(const ClassLayout::Member& m);
  std::int32_t inlineString();
  void int32Array();
  void stringArray();
  void pairArray();
  RecordTable::IntPair pair(const ClassLayout& pairLayout);
  std::int32_t count(std::string_view what, std::size_t bytesPerItem);
  template <class T> void add(std::int32_t id, std::size_t offset, const T& object);

  ByteCursor in_;
  std::vector<const ClassLayout*> layouts_;
  RecordTable table_;
  std::int32_t maxId_ = 0;
  std::unordered_map<std::int32_t, const ClassLayout*> metadata_;  // id of a full class record -> its layout
  std::int32_t lastMetadataId_ = 0;  // most ClassWithId records in a row name the same metadata
  const ClassLayout* lastMetadata_ = nullptr;
  std::unordered_set<std::int32_t> libraries_;

  // Context for errors.
  std::optional<RecordType> recordType_ = RecordType::Header;
  std::int32_t recordId_ = 0;
  const ClassLayout* recordLayout_ = nullptr;
  const ClassLayout::Member* member_ = nullptr;
};

}  // namespace tf::nrbf
