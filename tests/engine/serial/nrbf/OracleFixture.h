#pragma once
// Shared by the suites that compare with Mono: the oracle, compiled once per test process.
#include "tests/oracle/MonoOracle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tf {

inline const MonoOracle* oracle(const std::string& name = "Trailfang", const std::string& version = "1.0.0.0") {
  static std::map<std::string, std::optional<MonoOracle>> built;
  auto key = name + "/" + version;
  auto it = built.find(key);
  if (it == built.end()) {
    std::string why;
    it = built.emplace(key, MonoOracle::build(&why, name, version)).first;
    if (!it->second) ADD_FAILURE() << "the Mono oracle is not available: " << why;
  }
  return it->second ? &*it->second : nullptr;
}

// The first differing byte, for a readable failure instead of two dumps of kilobytes.
inline std::string firstDifference(const std::vector<std::uint8_t>& ours, const std::vector<std::uint8_t>& theirs) {
  std::size_t i = 0;
  while (i < ours.size() && i < theirs.size() && ours[i] == theirs[i]) ++i;
  if (i == ours.size() && i == theirs.size()) return "identical";
  auto at = [](const std::vector<std::uint8_t>& b, std::size_t k) {
    return k < b.size() ? std::to_string(b[k]) : std::string("end");
  };
  return "first difference at byte " + std::to_string(i) + ": ours " + at(ours, i) + ", Mono's " + at(theirs, i) +
         " (sizes " + std::to_string(ours.size()) + " and " + std::to_string(theirs.size()) + ")";
}

}  // namespace tf
