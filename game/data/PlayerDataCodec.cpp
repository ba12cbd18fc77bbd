#include "game/data/PlayerDataCodec.h"

#include "engine/serial/nrbf/Reader.h"
#include "engine/serial/nrbf/Writer.h"
#include "game/data/PlayerDataMembers.h"

namespace tf {

std::vector<std::uint8_t> PlayerDataCodec::encode(const PlayerData& data, const std::string& libraryName) {
  return nrbf::Writer(libraryName).write(PlayerDataMembers::shape(), PlayerDataMembers::toValues(data));
}

std::vector<std::uint8_t> PlayerDataCodec::encode(const PlayerData& data) {
  return encode(data, std::string(nrbf::Writer::kDefaultLibraryName));
}

std::optional<PlayerData> PlayerDataCodec::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  nrbf::ReadResult r = nrbf::Reader::read(PlayerDataMembers::shape(), bytes);
  if (!r.ok()) {
    error = r.error().text();
    return std::nullopt;
  }
  return PlayerDataMembers::fromValues(r.takeValues());
}

}  // namespace tf
