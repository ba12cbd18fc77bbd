#pragma once
// Second pass of the reader: starting at the root, turns the objects of a RecordTable into the
// member values of the shape, checking that every reference leads to an object of the expected
// kind and that every object of the stream belongs to the record. Throws ReadFault.
#include "engine/serial/nrbf/ClassLayout.h"
#include "engine/serial/nrbf/MemberValue.h"
#include "engine/serial/nrbf/RecordShape.h"
#include "engine/serial/nrbf/RecordTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tf::nrbf {

class ShapeResolver {
 public:
  ShapeResolver(RecordTable& table, const RecordShape& shape, const ClassLayout& root)
      : table_(table), shape_(shape), root_(root) {}

  std::vector<MemberValue> resolve();

  std::string currentRecord() const;
  std::string currentMember() const;

 private:
  using Slot = RecordTable::Slot;
  using ClassObject = RecordTable::ClassObject;

  RecordTable::Entry& entry(const Slot& slot);
  const ClassObject& classObject(const Slot& slot, const ClassLayout& expected,
                                 const ClassLayout* alternative = nullptr);
  template <class T> const T& object(const Slot& slot, const char* expected);
  MemberValue value(MemberKind kind, const Slot& slot);
  std::string_view text(const Slot& slot);  // a view into the input, counted against the text budget
  MemberValue int32List(const Slot& slot);
  MemberValue stringList(const Slot& slot);
  MemberValue int32Map(const Slot& slot);
  void inside(const char* member) { inner_ = member; }
  void checkAllUsed();
  [[noreturn]] void fail(std::size_t offset, std::string problem) const;

  RecordTable& table_;
  const RecordShape& shape_;
  const ClassLayout& root_;
  std::size_t textBytes_ = 0;
  std::size_t offset_ = 0;  // of the object whose member is being resolved
  bool atRoot_ = false;
  const MemberShape* member_ = nullptr;  // the shape member being resolved
  const char* inner_ = nullptr;          // and the member inside it, for messages: armorOWned._items
};

}  // namespace tf::nrbf
