#pragma once
// How the reader's messages name what it found in the data.
#include "engine/serial/nrbf/RecordType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tf::nrbf {

struct Describe {
  static std::string_view record(RecordType t);
  static std::string recordByte(std::uint8_t b);  // "record type 0x06 (BinaryObjectString)"
  static std::string_view binaryType(std::uint8_t b);
  static std::string_view primitive(std::uint8_t p);
  // A name from the data: quoted, control characters escaped and cut short, so that a hostile
  // file can neither break a log line nor flood it.
  static std::string quoted(std::string_view name);
  // The short title of a class we know (List<Int32>), else the quoted name.
  static std::string typeName(std::string_view name);
};

}  // namespace tf::nrbf
