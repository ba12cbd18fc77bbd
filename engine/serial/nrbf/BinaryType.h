#pragma once
// How a class record declares the type of each member (the additional info that follows
// depends on it: a primitive type, a type name, or a type name and a library).
#include <cstdint>

namespace tf::nrbf {

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  SystemClass = 3,
  Class = 4,
  StringArray = 6,
  PrimitiveArray = 7,
};

}  // namespace tf::nrbf
