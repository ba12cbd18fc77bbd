#pragma once
// The record of a discovery packet: a presence flag, then the record's own fields; an absent
// record is the flag false alone. A record type is a struct with
//   void write(BinaryWriter&) const;   static T read(BinaryReader&);
// whose fields use the writer's types (text as UTF-8 with a length, 32-bit little-endian ints).
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

#include <concepts>
#include <optional>

namespace tf::net {

// Debian's formatter misreads requires-clauses.
// clang-format off
template <class T>
concept DiscoveryRecordType = requires(const T& t, BinaryWriter& w, BinaryReader& r) {
  t.write(w);
  { T::read(r) } -> std::same_as<T>;
};
// clang-format on

template <DiscoveryRecordType T> void writeRecord(BinaryWriter& w, const std::optional<T>& record) {
  w.writeBool(record.has_value());
  if (record) record->write(w);
}

// False (with the reader's logged error) when the bytes are not exactly one record.
template <DiscoveryRecordType T> bool readRecord(BinaryReader& r, std::optional<T>& out) {
  out.reset();
  bool present = r.readBool();
  if (present) {
    T value = T::read(r);
    if (r.ok()) out = std::move(value);
  }
  if (!r.expectEnd()) {
    out.reset();
    return false;
  }
  return true;
}

}  // namespace tf::net
