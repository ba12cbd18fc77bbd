/*
 * Adds NetworkIdentity to the engine's component registry under its class name.
 */
#include "engine/net/NetModule.h"

#include "engine/core/Engine.h"
#include "engine/net/NetworkIdentity.h"

namespace tf {

void registerNetModule(Engine& engine) { engine.components().addByClassName<net::NetworkIdentity>(); }

}  // namespace tf
