#include "game/monsters/EnemyState.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace tf {

void EnemyState::reflect(Reflector& r) {
  r.field("hp", hp);
  r.field("enemy", enemy);
}

void EnemyState::instantDeath() { destroyEnemy(); }

void EnemyState::destroyEnemy() {
  if (isServer()) scene().destroy(gameObject());
}

}  // namespace tf
