#pragma once
// What the sync asks of the player copy it carries on the other phones: to fall when its owner
// reports a death, and to dress in the equipment its owner reports.
#include <string>

namespace tf {

class SyncedPlayer {
 public:
  virtual ~SyncedPlayer() = default;
  virtual void fallAsOwnerReported() = 0;
  virtual void dressAsOwnerReported(int armor, int weapon, const std::string& skills) = 0;
};

}  // namespace tf
