#pragma once
// Test helper: runs the .NET-format binary serialiser of Mono on a [Serializable] PlayerData
// (PlayerDataOracle.cs). The oracle is compiled once per assembly name and version into the
// build folder and reused by later runs and by parallel test processes.
// Profiles travel as the oracle's text form (see the top of PlayerDataOracle.cs); describe()
// and parse() convert between it and member values.
#include "engine/serial/nrbf/MemberValue.h"
#include "engine/serial/nrbf/RecordShape.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tf {

class MonoOracle {
 public:
  // The record the oracle holds: its 28 members in declaration order.
  static const nrbf::RecordShape& shape();

  // Compiles (or finds) the oracle as assembly `name`, version `version`. Empty on failure,
  // with the reason in *why.
  static std::optional<MonoOracle> build(std::string* why, const std::string& name = "Trailfang",
                                         const std::string& version = "1.0.0.0");

  // The library name the oracle's PlayerData lives in.
  std::string libraryName() const;

  // Options per list member for a graph that is not canonical, e.g. {"armorOWned", "cap:10 pad:3"}.
  using ListOptions = std::map<std::string, std::string>;
  static std::string describe(std::span<const nrbf::MemberValue> values, const ListOptions& options = {});
  static std::optional<std::vector<nrbf::MemberValue>> parse(const std::string& text, std::string* why);

  // Serialises the profile; equal strings are one object unless distinctStrings.
  std::optional<std::vector<std::uint8_t>> serialise(const std::string& description,
                                                     bool distinctStrings = false) const;
  // Deserialises bytes and describes what it read; empty when the serialiser refuses them.
  std::optional<std::string> deserialise(std::span<const std::uint8_t> bytes) const;
  // Mean microseconds of one serialise + deserialise of the profile in memory, over n rounds.
  std::optional<double> timeMicros(const std::string& description, int rounds) const;

 private:
  MonoOracle(std::filesystem::path exe, std::string name, std::string version)
      : exe_(std::move(exe)), name_(std::move(name)), version_(std::move(version)) {}

  bool run(const std::vector<std::string>& args) const;
  std::filesystem::path scratch(const char* suffix) const;

  std::filesystem::path exe_;
  std::string name_;
  std::string version_;
};

}  // namespace tf
