#pragma once
// One hit area of a monster. An arrow still in flight that enters it sticks there at its tip,
// hands the zone's share of its damage to the monster's vitals and moves with the monster from
// then on. Zones are turned off for good when the monster dies.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class ArrowMovement;
class EnemyState;

class targetHitZone : public Component {
 public:
  Ref<Transform> particle;  // hit effect, placed at the first impact
  Ref<EnemyState> enemy;
  bool disable = false;
  std::vector<Ref<ArrowMovement>> arrows;  // stuck here, oldest first
  float damageMultiplier = 1;              // of the raw damage only
  bool isStun = false;
  bool autodisappearArrow = false;  // keep at most one arrow stuck
  int audioIndex = 0, audioClipIndexStart = 0, audiClipIndexEnd = 0;

  void reflect(Reflector& r) override;
  void onTriggerEnter2D(Collider2D& other) override;

  void arrowsDisappear();
  void arrowsShakeOff();

 private:
  void showParticle(Vec3 at);
};

}  // namespace tf
