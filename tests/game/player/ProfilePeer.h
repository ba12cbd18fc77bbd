#pragma once
// A phone for profile tests: the profile fixtures, and a network game of one whose player is a
// bare PlayerState saving into the given folder.
#include "tests/game/TestPhone.h"

#include <filesystem>
#include <string>

namespace tf::test {

inline TestPhone::Options profileOptions(const std::string& name, std::optional<std::filesystem::path> folder = {}) {
  return {"profile", name, std::string(TF_FIXTURE_DIR) + "/game", 1, std::move(folder)};
}

struct ProfilePeer : TestPhone {
  explicit ProfilePeer(const std::filesystem::path& dataFolder) : TestPhone(profileOptions("peer", dataFolder)) {
    addNetwork(bareTemplate(false));
  }

  PlayerState* start() {
    if (!host()) return nullptr;
    for (int i = 0; i < 10; ++i) {
      engine.frame();
      if (PlayerState* p = player()) return p;
    }
    return nullptr;
  }

  std::filesystem::path file() const { return folder / ProfileFile::kFileName; }
};

}  // namespace tf::test
