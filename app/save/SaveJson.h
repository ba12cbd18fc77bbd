#pragma once
// The save tool's JSON form of a profile: one key per member in file order, lists as arrays,
// sorted maps as objects keyed by the decimal key, null strings as null, floats in their
// shortest round-trip form.
#include "game/data/PlayerData.h"

#include <optional>
#include <string>
#include <string_view>

namespace tf {

class SaveJson {
 public:
  static std::string dump(const PlayerData& data);
  // Every member must be present with its kind; anything else is an error naming the key.
  static std::optional<PlayerData> parse(std::string_view text, std::string& error);
};

}  // namespace tf
