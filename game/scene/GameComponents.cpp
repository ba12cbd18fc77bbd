/*
 * Registers component classes with the engine in one fixed sequence, engine modules before game
 * folders. GameScene::build calls this before it creates objects or loads prefabs, because assets
 * refer to these classes by name.
 */
#include "game/scene/GameComponents.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/camera/CameraModule.h"
#include "engine/character/CharacterModule.h"
#include "engine/input/InputModule.h"
#include "engine/net/NetModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/hub/HubComponents.h"
#include "game/huntflow/HuntFlowComponents.h"
#include "game/monsters/MonsterComponents.h"
#include "game/net/NetComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/services/ServiceComponents.h"

namespace tf {

void registerGameComponents(Engine& engine) {
  registerPhysicsModule(engine);
  registerCharacterModule(engine);
  registerAnimationModule(engine);
  registerInputModule(engine);
  registerCameraModule(engine);
  registerAudioModule(engine);
  registerRenderModule(engine);
  registerUiModule(engine);
  registerNetModule(engine);
  // The game's own classes start here, after the engine modules. A component class added to a
  // folder belongs in that folder's register function.
  registerServiceComponents(engine);
  registerNetComponents(engine);
  registerPlayerComponents(engine);
  registerMonsterComponents(engine);
  registerHuntFlowComponents(engine);
  registerHubComponents(engine);
}

}  // namespace tf
