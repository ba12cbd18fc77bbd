/*
 * Fills the engine's component registry with the monster classes in one call, so that prefabs can
 * name them. MonsterBehaviour is not in the list because its pure virtual ShakeArrowOff keeps it
 * from being created on its own. MonsterPoison, StrikeBand and SmallEnemySpawner are plain helpers
 * rather than components, so they have no entry either.
 */
#include "game/monsters/MonsterComponents.h"

#include "engine/core/Engine.h"
#include "game/monsters/AOeDamageScript.h"
#include "game/monsters/BigMonsterAttacker.h"
#include "game/monsters/ComplexDisperseBullet.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/DeathFade.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/EnvironmentController.h"
#include "game/monsters/EnvironmentState.h"
#include "game/monsters/HitFlash.h"
#include "game/monsters/LegendaryMonsterAttacker.h"
#include "game/monsters/LongLazerMovement.h"
#include "game/monsters/RageLook.h"
#include "game/monsters/RayCastDamageObject.h"
#include "game/monsters/SceneryRepeat.h"
#include "game/monsters/SmallMonsterMovement.h"
#include "game/monsters/ThrowrableObject.h"
#include "game/monsters/TrainingDummy.h"
#include "game/monsters/effect.h"
#include "game/monsters/flameThrowerDamge.h"
#include "game/monsters/midMonsterAttacker.h"
#include "game/monsters/moveForwardBullet.h"
#include "game/monsters/objectsShootOut.h"
#include "game/monsters/repelarrow.h"
#include "game/monsters/selfDestory.h"
#include "game/monsters/shootOut.h"
#include "game/monsters/simpleDisperse.h"
#include "game/monsters/targetHitZone.h"
#include "game/monsters/throwObject.h"

namespace tf {

void registerMonsterComponents(Engine& engine) {
  // The class name itself is the key, so spellings such as ThrowrableObject and selfDestory are
  // part of the prefab data, and renaming a class means changing the prefabs that name it. A new
  // component needs both its header above and its name in this list.
  engine.components()
      .addByClassName<EnemyState, targetHitZone, repelarrow, TrainingDummy, SmallMonsterMovement, DamagePlayerObject,
                      RayCastDamageObject, flameThrowerDamge, LongLazerMovement, AOeDamageScript, ComplexDisperseBullet,
                      ThrowrableObject, objectsShootOut, shootOut, moveForwardBullet, simpleDisperse, throwObject,
                      selfDestory, effect, EnvironmentController, EnvironmentState, EnemyController, SceneryRepeat,
                      BigMonsterAttacker, RageLook, LegendaryMonsterAttacker, midMonsterAttacker, HitFlash,
                      DeathFade>();
}

}  // namespace tf
