#pragma once
namespace tf {

class Engine;

// Every class the game's assets name: the engine's modules, then each game folder's own, lowest
// first.
void registerGameComponents(Engine& engine);

}  // namespace tf
