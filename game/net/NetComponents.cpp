/*
 * Adds CorvaneTouchSyn to the engine's component registry under its class name.
 */
#include "game/net/NetComponents.h"

#include "engine/core/Engine.h"
#include "game/net/CorvaneTouchSyn.h"

namespace tf {

void registerNetComponents(Engine& engine) { engine.components().addByClassName<CorvaneTouchSyn>(); }

}  // namespace tf
