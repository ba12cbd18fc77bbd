// libFuzzer entry for the save-record reader (clang builds only): any input must give values or
// an error, never a crash. The randomised test in FuzzTest.cpp covers compilers without it.
#include "engine/serial/nrbf/Reader.h"
#include "tests/oracle/MonoOracle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tf::nrbf::ReadResult r = tf::nrbf::Reader::read(tf::MonoOracle::shape(), {data, size});
  if (!r.ok() && r.error().problem.empty()) __builtin_trap();
  return 0;
}
