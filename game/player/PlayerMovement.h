#pragma once
// The player character's controller. So far only its class-wide flag: hunt input is live
// while gameStart is set (the loading curtain sets it once a hunt's scene is shown).
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace tf {

class PlayerMovement : public Component {
 public:
  struct Shared {
    bool gameStart = false;
  };
  static Shared& shared(Engine& engine) { return engine.slot<Shared>(); }
};

}  // namespace tf
