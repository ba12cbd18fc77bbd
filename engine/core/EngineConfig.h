#pragma once
#include "engine/time/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tf {

struct EngineConfig {
  std::string name = "engine";        // shown in logs when several engines share a process
  std::filesystem::path assetRoot;    // folder that asset paths are relative to
  std::optional<std::uint64_t> seed;  // fixed seed for reproducible runs; otherwise from the OS
  float frameTime = 1.0f / 60.0f;     // frame duration of frame() with no argument
  std::function<DateTime()> clock;    // UTC now; the system clock when empty
};

}  // namespace tf
