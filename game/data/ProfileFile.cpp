/*
 * Moves the profile between memory and its save file: load reads and decodes the bytes, save
 * encodes and writes them, and both get their place from path. They share the damagedInPlace flag
 * in the engine's Settings slot. load sets it when an unreadable file could not be moved aside,
 * and from then on save refuses to write, so load has to run before the first save for that
 * protection to work.
 */
#include "game/data/ProfileFile.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/data/PlayerDataCodec.h"
#include "game/data/PlayerDataMembers.h"

namespace tf {

std::optional<std::filesystem::path> ProfileFile::path(Engine& engine) {
  const auto folder = DataFolder::resolve(engine.slot<Settings>().folder, "", "Trailfang");
  if (!folder) return std::nullopt;
  return *folder / kFileName;
}

std::optional<PlayerData> ProfileFile::load(Engine& engine) {
  const auto file = path(engine);
  std::error_code ec;
  // With an error_code, exists does not throw; a check that fails counts as no file.
  if (!file || !std::filesystem::exists(*file, ec)) return std::nullopt;
  std::string error;
  const auto bytes = AtomicFile::read(*file, error, PlayerDataCodec::kMaxFileBytes);
  // A failed read and a failed decode both end below with their reason in error, and are treated
  // alike.
  if (bytes) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes->data());
    if (auto data = PlayerDataCodec::decode({p, bytes->size()}, error)) return data;
  }
  // Done before returning, since the caller's next save would otherwise replace the only copy of
  // the old profile.
  const auto aside = AtomicFile::keepAside(*file, engine.utcNow());
  if (!aside) engine.slot<Settings>().damagedInPlace = true;
  log::error("The save file {} cannot be read ({}); it is kept as {} and a new profile starts", file->string(), error,
             aside ? aside->string() : std::string("nothing"));
  return std::nullopt;
}

bool ProfileFile::save(Engine& engine, const PlayerData& data) {
  const auto file = path(engine);
  if (!file) return false;
  if (engine.slot<Settings>().damagedInPlace) {
    log::error("The profile is not saved: the damaged save file {} is still in its place", file->string());
    return false;
  }
  std::string error;
  // Encoded fully in memory before the file is touched, so a profile beyond the reader's limits
  // costs nothing already saved.
  const auto bytes = PlayerDataCodec::write(PlayerDataMembers::toValues(data), error);
  if (!bytes) {
    log::error("The profile is not saved, {}; the previous save file is kept", error);
    return false;
  }
  if (!AtomicFile::write(*file, {reinterpret_cast<const char*>(bytes->data()), bytes->size()}, error)) {
    log::error("The profile could not be saved: {}", error);
    return false;
  }
  return true;
}

}  // namespace tf
