#pragma once
#include "engine/serial/nrbf/MemberValue.h"
#include "engine/serial/nrbf/ReadError.h"

#include <utility>
#include <variant>
#include <vector>

namespace tf::nrbf {

// The member values of a record in its shape's order, or why it could not be read.
class ReadResult {
 public:
  explicit ReadResult(std::vector<MemberValue> values) : state_(std::move(values)) {}
  explicit ReadResult(ReadError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<std::vector<MemberValue>>(state_); }
  const std::vector<MemberValue>& values() const { return std::get<std::vector<MemberValue>>(state_); }
  std::vector<MemberValue> takeValues() { return std::move(std::get<std::vector<MemberValue>>(state_)); }
  const ReadError& error() const { return std::get<ReadError>(state_); }

 private:
  std::variant<std::vector<MemberValue>, ReadError> state_;
};

}  // namespace tf::nrbf
