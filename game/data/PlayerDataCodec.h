#pragma once
// PlayerData to and from the save file's bytes: one "PlayerData" record of 28 members.
#include "game/data/PlayerData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tf {

namespace PlayerDataCodec {

// The library name the record's class claims; the reader accepts any.
std::vector<std::uint8_t> encode(const PlayerData& data, const std::string& libraryName);
std::vector<std::uint8_t> encode(const PlayerData& data);
// Nothing (with the reason in error) when the bytes are not a PlayerData record.
std::optional<PlayerData> decode(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace PlayerDataCodec
}  // namespace tf
