#pragma once
// The per-user folder where the game keeps its files: the platform's preference path (SDL's),
// unless a setting names another folder (tests, portable installs).
#include <filesystem>
#include <optional>
#include <string>

namespace tf {

class DataFolder {
 public:
  // The folder, created if needed; nothing when the platform has none for us.
  static std::optional<std::filesystem::path> resolve(const std::filesystem::path& override,
                                                      const std::string& organisation, const std::string& app);
};

}  // namespace tf
