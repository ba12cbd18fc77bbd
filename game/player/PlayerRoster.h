#pragma once
// The game manager as the players know it: it keeps the network game's players (this phone's
// own and every copy) and takes the party home when the host leaves the hunt.
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class PlayerState;

class PlayerRoster {
 public:
  virtual ~PlayerRoster() = default;
  virtual PlayerState* getPlayer() const = 0;
  virtual const std::vector<Ref<PlayerState>>& players() const = 0;
  virtual void setLocalPlayer(PlayerState& player) = 0;
  virtual void addPlayer(PlayerState& player) = 0;
  virtual void removePlayer(const PlayerState& player) = 0;
  virtual void returnHome() = 0;
};

}  // namespace tf
