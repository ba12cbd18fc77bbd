#pragma once
// An empty folder of its own under the system's temporary folder, named for the test and this
// process so that parallel test processes never share one.
#include <unistd.h>
#include <filesystem>
#include <string>

namespace tf::test {

inline std::filesystem::path freshTempFolder(const std::string& name) {
  auto p = std::filesystem::temp_directory_path() / ("tf-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace tf::test
