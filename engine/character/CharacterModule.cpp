/*
 * Makes the character controller available to the engine's component registry by its class name,
 * in one call made per engine.
 */
#include "engine/character/CharacterModule.h"

#include "engine/character/CharacterController2D.h"
#include "engine/core/Engine.h"

namespace tf {

void registerCharacterModule(Engine& engine) { engine.components().addByClassName<CharacterController2D>(); }

}  // namespace tf
