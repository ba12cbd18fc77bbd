/*
 * Names a hazard's ten damage values for the reflector and hands the same ten to a hurt box struck
 * by a ray.
 */
#include "game/player/HazardDamage.h"

#include "engine/reflect/Reflector.h"
#include "game/player/PlayerDamageTrigger.h"

namespace tf {

void HazardDamage::reflectDamage(Reflector& r) {
  r.field("damage", damage);
  r.field("fireDamge", fireDamge);
  r.field("iceDamage", iceDamage);
  r.field("thunderDamage", thunderDamage);
  r.field("posionDamage", posionDamage);
  r.field("acidDamage", acidDamage);
  r.field("darkDamage", darkDamage);
  r.field("stunGudge", stunGudge);
  r.field("posionGudge", posionGudge);
  r.field("damageReactionMode", damageReactionMode);
}

bool HazardDamage::hitByRay(PlayerDamageTrigger& box) const {
  // Arguments go by position, so a value added or moved here has to follow the parameter order of
  // rayCastHit().
  return box.rayCastHit(damage, fireDamge, iceDamage, thunderDamage, posionDamage, acidDamage, darkDamage, stunGudge,
                        posionGudge, damageReactionMode);
}

}  // namespace tf
