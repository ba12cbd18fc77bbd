/*
 * Turns profile values into save bytes and back, with the nrbf writer and reader both working from
 * the one shape in PlayerDataMembers. encode lets the writer's exceptions through, while write,
 * read and decode return nothing and put the reason in error. decode is read followed by the
 * mapping to PlayerData.
 */
#include "game/data/PlayerDataCodec.h"

#include "engine/serial/nrbf/Reader.h"
#include "engine/serial/nrbf/Writer.h"
#include "game/data/PlayerDataMembers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tf {

std::vector<std::uint8_t> PlayerDataCodec::encode(const PlayerData& data, const std::string& libraryName) {
  return nrbf::Writer(libraryName).write(PlayerDataMembers::shape(), PlayerDataMembers::toValues(data));
}

std::vector<std::uint8_t> PlayerDataCodec::encode(const PlayerData& data) {
  return encode(data, std::string(nrbf::Writer::kDefaultLibraryName));
}

std::optional<std::vector<std::uint8_t>> PlayerDataCodec::write(std::span<const nrbf::MemberValue> values,
                                                                std::string& error) {
  std::vector<std::uint8_t> bytes;
  try {
    // The values must be in shape order, as toValues gives them. Only the two exception types
    // caught below become a reason in error; others pass on to the caller.
    bytes = nrbf::Writer().write(PlayerDataMembers::shape(), values);
  } catch (const std::length_error& e) {
    error = e.what();
    return std::nullopt;
  } catch (const std::invalid_argument& e) {  // a text that is not UTF-8
    error = e.what();
    return std::nullopt;
  }
  // The size is known only once the bytes exist. The limit itself, 16 x 1048576 = 16777216 bytes,
  // still passes; one byte more is refused.
  if (bytes.size() > kMaxFileBytes) {
    error = fmt::format("the profile takes {} bytes, more than the {} a reader accepts", bytes.size(), kMaxFileBytes);
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::vector<nrbf::MemberValue>> PlayerDataCodec::read(std::span<const std::uint8_t> bytes,
                                                                    std::string& error) {
  nrbf::ReadResult r = nrbf::Reader::read(PlayerDataMembers::shape(), bytes);
  if (!r.ok()) {
    error = r.error().text();
    return std::nullopt;
  }
  return r.takeValues();
}

std::optional<PlayerData> PlayerDataCodec::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  auto values = read(bytes, error);
  // read has already put the reason in error.
  if (!values) return std::nullopt;
  return PlayerDataMembers::fromValues(std::move(*values));
}

}  // namespace tf
