#pragma once
// A flame jet: a sweep that starts whenever the object is enabled (or on the startRayCast cue),
// waits startDelay and then, every frame until boundTime, casts three rays (from the object and
// from its two edges) that hurt the hunter they meet. The hunter's own invulnerability after a
// hit keeps the rays from hurting again at once.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/monsters/BeamReach.h"
#include "game/player/HazardDamage.h"

namespace tf {

class flameThrowerDamge : public Component, public HazardDamage, public BeamReach {
 public:
  using BeamReach::time;          // the beam's clock, not the component's time()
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
