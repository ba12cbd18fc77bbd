#include "game/net/NetComponents.h"

#include "engine/core/Engine.h"
#include "engine/net/NetworkIdentity.h"
#include "game/net/CorvaneTouchSyn.h"

namespace tf {

void registerNetComponents(Engine& engine) {
  engine.components().add<net::NetworkIdentity>("NetworkIdentity");  // player prefabs name it
  engine.components().add<CorvaneTouchSyn>("CorvaneTouchSyn");
}

}  // namespace tf
