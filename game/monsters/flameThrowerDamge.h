#pragma once
// A flame jet: a sweep that starts whenever the object is enabled (or on the startRayCast cue),
// waits startDelay and then, every frame until boundTime, casts three rays (from the object and
// from its two edges) that hurt the hunter they meet. A sweep hurts each hunter once: three rays
// a frame would otherwise burn a hunter who does not flinch (drawing, or hit while flinching)
// many times a second.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/monsters/BeamReach.h"
#include "game/player/HazardDamage.h"

#include <vector>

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
  std::vector<Ref<GameObject>> hurt_;  // the hunters this sweep has hurt
};

}  // namespace tf
