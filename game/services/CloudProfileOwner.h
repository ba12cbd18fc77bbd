#pragma once
// The local player as the account side sees it: its profile to save to the cloud, and the
// place a profile read from the cloud (or the account's name and identifier) goes.
#include "engine/time/DateTime.h"
#include "game/data/PlayerData.h"

#include <string>

namespace tf {

class CloudProfileOwner {
 public:
  virtual ~CloudProfileOwner() = default;
  virtual PlayerData cloudProfile() const = 0;
  // Saved to the file, reloaded and worn, its statistics applied.
  virtual void takeCloudProfile(PlayerData profile) = 0;
  virtual void setAccountName(const std::string& playerName) = 0;
  virtual void setAccountId(const std::string& customerId) = 0;
  virtual void setServerTime(DateTime time) = 0;
};

}  // namespace tf
