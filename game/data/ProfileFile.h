#pragma once
// The profile's save file "playerData.dat" in the per-user data folder. Writes are atomic; a
// file that exists but cannot be read is kept aside (and logged) so that nothing is lost.
#include "engine/time/DateTime.h"
#include "game/data/PlayerData.h"

#include <filesystem>
#include <optional>

namespace tf {

class Engine;

namespace ProfileFile {

inline constexpr const char* kFileName = "playerData.dat";

// The settings slot: a folder that replaces the platform's data folder (tests, portable use).
struct Settings {
  std::filesystem::path folder;
  bool damagedInPlace = false;  // a damaged file could not be moved aside: never write over it
};

// Nothing when there is no folder to save in (logged).
std::optional<std::filesystem::path> path(Engine& engine);
// Nothing when the file is missing; a damaged file is moved aside first.
std::optional<PlayerData> load(Engine& engine);
bool save(Engine& engine, const PlayerData& data);

}  // namespace ProfileFile
}  // namespace tf
