#pragma once
// The record type bytes of the MS-NRBF stream that the save record uses.
#include <cstdint>

namespace tf::nrbf {

enum class RecordType : std::uint8_t {
  Header = 0x00,
  ClassWithId = 0x01,
  SystemClassWithMembersAndTypes = 0x04,
  ClassWithMembersAndTypes = 0x05,
  ObjectString = 0x06,
  BinaryArray = 0x07,
  MemberReference = 0x09,
  ObjectNull = 0x0A,
  MessageEnd = 0x0B,
  Library = 0x0C,
  ObjectNullMultiple256 = 0x0D,
  ObjectNullMultiple = 0x0E,
  ArraySinglePrimitive = 0x0F,
  ArraySingleString = 0x11,
};

}  // namespace tf::nrbf
