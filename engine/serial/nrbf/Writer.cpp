/*
 * Gives each call a GraphWriter of its own, so one Writer can write many records.
 */
#include "engine/serial/nrbf/Writer.h"

#include "engine/serial/nrbf/GraphWriter.h"

namespace tf::nrbf {

std::vector<std::uint8_t> Writer::write(const RecordShape& shape, std::span<const MemberValue> values) const {
  return GraphWriter(libraryName_).write(shape, values);
}

}  // namespace tf::nrbf
