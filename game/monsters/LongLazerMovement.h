#pragma once
// The look of a laser: a ball charges until startDelay, then shrinks while the beam's tip runs
// out to its length until boundTime; a second after that the object goes. It hurts nobody
// itself: the laser's template carries its own damaging part.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/monsters/BeamReach.h"

namespace tf {

class LongLazerMovement : public Component, public BeamReach {
 public:
  using BeamReach::time;  // the beam's clock, not the component's time()
  Ref<Transform> lazer;   // the beam's tip
  Ref<Transform> charge;  // the charging ball
  Vec3 chargeIncrement;   // added to the ball's scale per physics step
  Vec3 reference;         // smoothing velocity of the ball

  void reflect(Reflector& r) override;
  void start() override;
  void fixedUpdate() override;

 private:
  bool ending_ = false;
};

}  // namespace tf
