#pragma once
// One phone for hunter scenarios: the game's own assets (the player prefab, its animator and
// gear), a ground to stand on, a follow camera, scripted fingers and a network game whose
// player is the hunter.
#include "engine/input/Touch.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/TestPhone.h"

#include <string>

namespace tf::test {

struct HunterPhone : TestPhone {
  explicit HunterPhone(const std::string& name) : TestPhone({"hunter", name}) {
    addFingers();
    addGround();
    addCamera();
    addNetwork("Player/Player");
  }

  // Hosts alone and lets the hunter land on the ground with hunt input live.
  PlayerState* startHunting() {
    if (!host()) return nullptr;
    if (!engine.runUntil([&] { return player() != nullptr; }, 10)) return nullptr;
    PlayerState* p = player();
    p->uiToggle("Player", 0.1f);
    PlayerMovement::shared(engine).gameStart = true;
    engine.runFrames(30);
    return p;
  }

  PlayerMovement& movement() { return *player()->getComponent<PlayerMovement>(); }
  CorvaneTouchSyn& syn() { return *player()->getComponent<CorvaneTouchSyn>(); }
};

}  // namespace tf::test
