// libFuzzer entry: arbitrary bytes through the message framing, then every view it hands out
// read again as the reader's value kinds. Aborts if a view points outside the input.
#include "engine/net/NetMessageCodec.h"
#include "engine/serial/BinaryReader.h"

#include <cstdlib>

namespace {

using tf::net::ByteView;

void within(ByteView part, ByteView whole) {
  if (!part.empty() && (part.data() < whole.data() || part.data() + part.size() > whole.data() + whole.size()))
    std::abort();
}

// Reads a block as a run of values whose kinds the block's own bytes choose.
void readAll(ByteView block) {
  tf::BinaryReader r(block, "fuzz block");
  while (r.ok() && r.remaining() > 0) {
    switch (r.readUint8() % 6) {
      case 0: r.readInt32(); break;
      case 1: r.readFloat(); break;
      case 2: r.readBool(); break;
      case 3: r.readVarUint(); break;
      case 4: r.readText(64); break;
      default: r.readUint64(); break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView bytes(data, size);
  auto m = tf::net::NetMessageCodec::decode(bytes, "fuzz");
  if (!m) return 0;
  if (auto* s = std::get_if<tf::net::SpawnMessage>(&*m)) {
    for (ByteView b : s->states) {
      within(b, bytes);
      readAll(b);
    }
  } else if (auto* st = std::get_if<tf::net::StateMessage>(&*m)) {
    for (const auto& e : st->entries) {
      within(e.delta, bytes);
      readAll(e.delta);
    }
  } else if (auto* c = std::get_if<tf::net::CallMessage>(&*m)) {
    within(c->args, bytes);
    readAll(c->args);
  }
  return 0;
}
