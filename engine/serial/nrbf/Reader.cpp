/*
 * Runs the two passes of a read: StreamParser turns the bytes into a RecordTable, then
 * ShapeResolver turns the table into member values. A ReadFault from either pass is joined with
 * that pass's current record and member, logged, and returned as a failed result.
 */
#include "engine/serial/nrbf/Reader.h"

#include "engine/log/Log.h"
#include "engine/serial/nrbf/ReadFault.h"
#include "engine/serial/nrbf/ShapeResolver.h"
#include "engine/serial/nrbf/StreamParser.h"

namespace tf::nrbf {

namespace {

ReadResult refuse(const RecordShape& shape, ReadError error) {
  log::error("Refused {} data: {}", shape.className(), error.text());
  return ReadResult(std::move(error));
}

}  // namespace

ReadResult Reader::read(const RecordShape& shape, std::span<const std::uint8_t> bytes) {
  // Both passes must get this same object, because layouts are compared by address.
  const ClassLayout& root = shape.layout();
  StreamParser parser(bytes, root);
  RecordTable table;
  try {
    table = parser.parse();
  } catch (const ReadFault& f) {
    return refuse(shape, {f.offset, parser.currentRecord(), parser.currentMember(), f.problem});
  }
  ShapeResolver resolver(table, shape, root);
  try {
    return ReadResult(resolver.resolve());
  } catch (const ReadFault& f) {
    return refuse(shape, {f.offset, resolver.currentRecord(), resolver.currentMember(), f.problem});
  }
}

}  // namespace tf::nrbf
