#pragma once
// The metadata of one .NET class as a class record declares it: name, library, and each
// member's name and declared type. The writer emits layouts; the reader matches against them.
// Names are views: of DotNetLayouts' constants, or of the RecordShape a layout is made for.
#include "engine/serial/nrbf/BinaryType.h"
#include "engine/serial/nrbf/PrimitiveType.h"

#include <string_view>
#include <vector>

namespace tf::nrbf {

struct ClassLayout {
  // mscorlib classes carry no library record; the others name one.
  enum class Library { Mscorlib, System, Record };

  struct Member {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
    std::string_view typeName;                      // for SystemClass and Class
    Library library = Library::Mscorlib;            // for Class
  };

  std::string_view name;
  std::string_view title;  // short name for messages: List<Int32>, PlayerData
  Library library;
  std::vector<Member> members;
};

}  // namespace tf::nrbf
