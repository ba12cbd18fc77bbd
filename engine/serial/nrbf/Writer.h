#pragma once
// Writes a record as the .NET-format binary serialiser (MS-NRBF) writes the same values held
// in a [Serializable] class of the shape's name, compiled into the library named by the
// setting: byte for byte, when the .NET graph is canonical (lists and dictionaries built by
// adding items one by one, equal strings one object).
// Values are given in the shape's member order. A value of the wrong kind, a string that is not
// UTF-8, or more than Limits allow (so that the reader would refuse the file) is a caller's bug
// and throws.
#include "engine/serial/nrbf/MemberValue.h"
#include "engine/serial/nrbf/RecordShape.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tf::nrbf {

class Writer {
 public:
  static constexpr std::string_view kDefaultLibraryName =
      "Trailfang, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  explicit Writer(std::string libraryName = std::string(kDefaultLibraryName)) : libraryName_(std::move(libraryName)) {}

  std::vector<std::uint8_t> write(const RecordShape& shape, std::span<const MemberValue> values) const;

  const std::string& libraryName() const { return libraryName_; }

 private:
  std::string libraryName_;
};

}  // namespace tf::nrbf
