#pragma once
// The character module: the controller the player and the monsters move with.
namespace tf {

class Engine;

// Makes CharacterController2D buildable by name from prefabs.
void registerCharacterModule(Engine& engine);

}  // namespace tf
