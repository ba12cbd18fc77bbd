#pragma once
// Whole-file writes that a crash can never leave half done: the bytes go to a temporary file
// beside the target, are flushed to disk, and the temporary is renamed over the target.
#include "engine/time/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

class AtomicFile {
 public:
  static bool write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
  // Nothing when the file is missing, unreadable, not a regular file (a folder, a device, a
  // pipe) or larger than maxBytes; error says which. Nothing is read from a refused file.
  static std::optional<std::string> read(const std::filesystem::path& path, std::string& error,
                                         std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());
  // Moves a file that cannot be used out of the way, beside it, under a name with the time:
  // "<name>.damaged-YYYYMMDD-HHMMSS" (plus "-N" if taken). Returns the new path.
  static std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path, DateTime now);
};

}  // namespace tf
