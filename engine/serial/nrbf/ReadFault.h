#pragma once
// Thrown inside the reader at the first fault and turned into a ReadError at its entry point;
// it never leaves the reader.
#include <cstddef>
#include <string>

namespace tf::nrbf {

struct ReadFault {
  std::size_t offset;
  std::string problem;
};

}  // namespace tf::nrbf
