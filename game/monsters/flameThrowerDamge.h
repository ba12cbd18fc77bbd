#pragma once
// A flame jet: a sweep that starts whenever the object is enabled (or on the startRayCast cue),
// waits startDelay and then, every frame until boundTime, casts three rays (from the object and
// from its two edges) that hurt the hunter they meet. The hunter's own invulnerability after a
// hit keeps the rays from hurting again at once.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class flameThrowerDamge : public Component {
 public:
  int damage = 0, fireDamge = 0, iceDamage = 0, thunderDamage = 0, posionDamage = 0, acidDamage = 0, darkDamage = 0;
  float stunGudge = 0, posionGudge = 0;
  bool damageReactionMode = false;
  float startLineLength = 0, incrementLength = 0, incrementTime = 0, endLineLength = 0, boundTime = 0, startDelay = 0;
  float time = 0, totalTime = 0, lineLength = 0;
  Ref<Transform> bound1, bound2;  // the jet's two edges

  void reflect(Reflector& r) override;
  void onEnable() override;

  void startRayCast();

 private:
  Routine sweep();
  void castFrom(const Transform& from);

  RoutineHandle sweep_;
};

}  // namespace tf
