/*
 * Binds a hunt tile's fields to their data names; monsterInfo goes through records() because its
 * elements are structures, not plain values.
 */
#include "game/hub/Huntinfo.h"

#include "engine/reflect/Reflector.h"

namespace tf {

void Huntinfo::reflect(Reflector& r) {
  r.field("mapIndex", mapIndex);
  r.field("loacalHuntIndex", loacalHuntIndex);
  r.field("huntName", huntName);
  r.field("message", message);
  r.field("difficulty", difficulty);
  r.records("monsterInfo", monsterInfo);
  r.field("monsterIndex", monsterIndex);
  r.field("mCount", mCount);
}

}  // namespace tf
