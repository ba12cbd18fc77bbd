#pragma once
// What a record looks like: the class name and its members in the order they are written.
// The writer writes exactly this shape and the reader accepts nothing else.
#include "engine/serial/nrbf/ClassLayout.h"
#include "engine/serial/nrbf/MemberShape.h"

#include <memory>
#include <string>
#include <vector>

namespace tf::nrbf {

class RecordShape {
 public:
  RecordShape(std::string className, std::vector<MemberShape> members);

  const std::string& className() const { return data_->className; }
  const std::vector<MemberShape>& members() const { return data_->members; }
  // The record's own class as written, made once per shape rather than once per write or read.
  const ClassLayout& layout() const { return data_->layout; }

 private:
  // Shared between copies, so that the layout's views of the names stay valid.
  struct Data {
    std::string className;
    std::vector<MemberShape> members;
    ClassLayout layout;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace tf::nrbf
