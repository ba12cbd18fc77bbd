#pragma once
// What a record looks like: the class name and its members in the order they are written.
// The writer writes exactly this shape and the reader accepts nothing else.
#include "engine/serial/nrbf/MemberShape.h"

#include <string>
#include <vector>

namespace tf::nrbf {

class RecordShape {
 public:
  RecordShape(std::string className, std::vector<MemberShape> members)
      : className_(std::move(className)), members_(std::move(members)) {}

  const std::string& className() const { return className_; }
  const std::vector<MemberShape>& members() const { return members_; }

 private:
  std::string className_;
  std::vector<MemberShape> members_;
};

}  // namespace tf::nrbf
