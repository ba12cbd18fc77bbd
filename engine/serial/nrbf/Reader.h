#pragma once
// Strict reader of a record written by the .NET-format binary serialiser (MS-NRBF): accepts
// what that serialiser writes for a [Serializable] class of the shape, whatever the list
// capacities and versions, set versions and library name, and refuses anything else (other
// classes or members, other declared types, bad references, truncated data, trailing bytes,
// lengths past the data or past Limits) with a logged error. Reads nothing past the end of
// the input; allocates only for records present, for Limits-bounded collections, and for an
// index by object id that ids below the input's size keep within four bytes per input byte.
// Instantiates nothing beyond the shape: it builds member values, not objects.
#include "engine/serial/nrbf/ReadResult.h"
#include "engine/serial/nrbf/RecordShape.h"

#include <cstdint>
#include <span>

namespace tf::nrbf {

class Reader {
 public:
  static ReadResult read(const RecordShape& shape, std::span<const std::uint8_t> bytes);
};

}  // namespace tf::nrbf
