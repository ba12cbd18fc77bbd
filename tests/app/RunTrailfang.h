#pragma once
// Runs the built trailfang binary as a person would from a shell, over an asset folder, with a
// profile folder made for the run.
#include "engine/core/Engine.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/ProfileFile.h"
#include "tests/TempFolder.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace tf::test {

// A folder of its own holding a named guest's new profile, changed by `edit`. The guest is past
// the story's staged steps, so that no story message opens the tutorial menu at the start.
inline std::filesystem::path profileFolder(const std::string& name, const std::function<void(PlayerData&)>& edit = {}) {
  const std::filesystem::path folder = freshTempFolder("app-profile-" + name);
  Engine engine;
  engine.slot<ProfileFile::Settings>().folder = folder;
  PlayerData data = ProfileDefaults::newProfile(engine.utcNow());
  data.playername = "Ren";
  data.customerId = "GUEST_HUNTER1234";
  data.tutorialState = -1;
  if (edit) edit(data);
  ProfileFile::save(engine, data);
  return folder;
}

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr
};

// `program` with `args` through the shell; `environment` is put before it (VAR=value ...).
inline Outcome runProgram(const std::string& program, const std::string& args, const std::string& environment = "") {
  const std::string command = environment + " \"" + program + "\" " + args + " 2>&1";
  Outcome r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  r.status = pclose(p);
  return r;
}

// The money the whole-game bot's trace says it came home with from its first hunt, -1 if none:
// what that hunt paid, before the shop may spend it.
inline int moneyHomeFromTheFirstHunt(const std::string& trace) {
  const std::string mark = "home again with ";
  const auto at = trace.find(mark);
  return at == std::string::npos ? -1 : std::atoi(trace.c_str() + at + mark.size());
}

inline Outcome runTrailfang(const std::filesystem::path& assets, const std::string& args) {
  return runProgram(TRAILFANG_BIN, args, "TRAILFANG_ASSETS=\"" + assets.string() + "\"");
}

}  // namespace tf::test
