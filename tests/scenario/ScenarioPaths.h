#pragma once
#include "tests/TempFolder.h"

#include <filesystem>
#include <string>

namespace tf::test {

// A profile folder of its own for each run.
inline std::filesystem::path scenarioFolder(const std::string& name) { return freshTempFolder("scenario-" + name); }

}  // namespace tf::test
