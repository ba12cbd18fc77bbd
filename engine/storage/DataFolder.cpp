/*
 * Returns the override folder after creating it, or else SDL's per-user path; a failure is logged
 * and gives nothing.
 */
#include "engine/storage/DataFolder.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace tf {

std::optional<std::filesystem::path> DataFolder::resolve(const std::filesystem::path& override,
                                                         const std::string& organisation, const std::string& app) {
  if (!override.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(override, ec);
    // The error code is tested because create_directories() also returns false for a folder that
    // already exists.
    if (ec) {
      log::error("Cannot create the data folder {}: {}", override.string(), ec.message());
      return std::nullopt;
    }
    return override;
  }
  char* p = SDL_GetPrefPath(organisation.c_str(), app.c_str());
  if (!p) {
    log::error("No per-user data folder: {}", SDL_GetError());
    return std::nullopt;
  }
  std::filesystem::path path(p);
  // SDL leaves the string to the caller to free, and path holds its own copy by now.
  SDL_free(p);
  return path;
}

}  // namespace tf
