#pragma once
// The look of a laser: a ball charges until startDelay, then shrinks while the beam's tip runs
// out to its length until boundTime; a second after that the object goes. It hurts nobody
// itself: the laser's template carries its own damaging part.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class LongLazerMovement : public Component {
 public:
  Ref<Transform> lazer;   // the beam's tip
  Ref<Transform> charge;  // the charging ball
  float startLineLength = 0, incrementLength = 0, incrementTime = 0, endLineLength = 0, boundTime = 0, startDelay = 0;
  Vec3 chargeIncrement;  // added to the ball's scale per physics step
  float time = 0, totalTime = 0, lineLength = 0;
  Vec3 reference;  // smoothing velocity of the ball

  void reflect(Reflector& r) override;
  void start() override;
  void fixedUpdate() override;

 private:
  bool ending_ = false;
};

}  // namespace tf
