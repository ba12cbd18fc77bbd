#pragma once
// The game manager's class-wide flags of one running game, kept here because loading a map
// raises isLoading too.
#include "engine/core/Engine.h"

#include <string>

namespace tf {

struct GameSceneFlags {
  bool isLoading = false;           // the home hub or a hunt map is loading
  std::string sceneState = "Home";  // "Home" or "Game"

  static GameSceneFlags& of(Engine& engine) { return engine.slot<GameSceneFlags>(); }
};

}  // namespace tf
