#pragma once
// PlayerData to and from the save file's bytes: one "PlayerData" record of 28 members.
#include "engine/serial/nrbf/MemberValue.h"
#include "game/data/PlayerData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tf {

namespace PlayerDataCodec {

// Far above a real profile (a few KB), and what a reader takes: a larger file is refused
// before it is read, and nothing larger is ever written.
inline constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

// The library name the record's class claims; the reader accepts any. For values known to be
// within the reader's limits (a caller's bug otherwise: throws).
std::vector<std::uint8_t> encode(const PlayerData& data, const std::string& libraryName);
std::vector<std::uint8_t> encode(const PlayerData& data);
// Nothing (with the reason in error) when the values hold more than a reader accepts.
std::optional<std::vector<std::uint8_t>> write(std::span<const nrbf::MemberValue> values, std::string& error);
// Nothing (with the reason in error) when the bytes are not a PlayerData record.
std::optional<std::vector<nrbf::MemberValue>> read(std::span<const std::uint8_t> bytes, std::string& error);
std::optional<PlayerData> decode(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace PlayerDataCodec
}  // namespace tf
