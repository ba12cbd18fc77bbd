#include "game/monsters/MonsterComponents.h"

#include "engine/core/Engine.h"
#include "game/monsters/AOeDamageScript.h"
#include "game/monsters/ComplexDisperseBullet.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/EnvironmentController.h"
#include "game/monsters/EnvironmentState.h"
#include "game/monsters/LongLazerMovement.h"
#include "game/monsters/RayCastDamageObject.h"
#include "game/monsters/SceneryRepeat.h"
#include "game/monsters/SmallMonsterMovement.h"
#include "game/monsters/ThrowrableObject.h"
#include "game/monsters/TrainingDummy.h"
#include "game/monsters/effect.h"
#include "game/monsters/flameThrowerDamge.h"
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
  auto& c = engine.components();
  c.add<EnemyState>("EnemyState");
  c.add<targetHitZone>("targetHitZone");
  c.add<repelarrow>("repelarrow");
  c.add<TrainingDummy>("TrainingDummy");
  c.add<SmallMonsterMovement>("SmallMonsterMovement");
  c.add<DamagePlayerObject>("DamagePlayerObject");
  c.add<RayCastDamageObject>("RayCastDamageObject");
  c.add<flameThrowerDamge>("flameThrowerDamge");
  c.add<LongLazerMovement>("LongLazerMovement");
  c.add<AOeDamageScript>("AOeDamageScript");
  c.add<ComplexDisperseBullet>("ComplexDisperseBullet");
  c.add<ThrowrableObject>("ThrowrableObject");
  c.add<objectsShootOut>("objectsShootOut");
  c.add<shootOut>("shootOut");
  c.add<moveForwardBullet>("moveForwardBullet");
  c.add<simpleDisperse>("simpleDisperse");
  c.add<throwObject>("throwObject");
  c.add<selfDestory>("selfDestory");
  c.add<effect>("effect");
  c.add<EnvironmentController>("EnvironmentController");
  c.add<EnvironmentState>("EnvironmentState");
  c.add<EnemyController>("EnemyController");
  c.add<SceneryRepeat>("SceneryRepeat");
}

}  // namespace tf
