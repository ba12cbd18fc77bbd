#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tf::test {

// A profile folder of its own for each run.
inline std::filesystem::path scenarioFolder(const std::string& name) {
  auto p = std::filesystem::temp_directory_path() / ("tf-scenario-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace tf::test
