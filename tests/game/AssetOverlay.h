#pragma once
// An asset folder made of links, for suites that play the game's own assets with a few of them
// swapped for small fixtures: whole folders of a base set mirrored (some entries left out), and
// single entries linked in.
#include "tests/TempFolder.h"

#include <filesystem>
#include <set>
#include <string>

namespace tf::test {

class AssetOverlay {
 public:
  explicit AssetOverlay(const std::string& name) : root_(freshTempFolder(name + "-assets")) {}

  // Every entry of the folder `from` under `to` (relative to the overlay), but those named.
  AssetOverlay& mirror(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::set<std::string>& except = {}) {
    for (const auto& e : std::filesystem::directory_iterator(from))
      if (!except.count(e.path().filename().string())) link(to / e.path().filename(), e.path());
    return *this;
  }
  // `to` (relative to the overlay) is `from`.
  AssetOverlay& link(const std::filesystem::path& to, const std::filesystem::path& from) {
    std::filesystem::create_directories((root_ / to).parent_path());
    std::filesystem::create_symlink(from, root_ / to);
    return *this;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace tf::test
