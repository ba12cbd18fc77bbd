#pragma once
// Why a stream was refused: where (byte offset, record, member) and what was wrong.
#include <cstddef>
#include <string>

namespace tf::nrbf {

struct ReadError {
  std::size_t offset = 0;
  std::string record;  // e.g. "PlayerData 1", "List<Int32> 5", "ArraySingleString 33", "header"
  std::string member;  // the member being read, empty when the fault is not inside one
  std::string problem;

  std::string text() const;
};

}  // namespace tf::nrbf
