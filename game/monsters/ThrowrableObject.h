#pragma once
// A launched shell or thrown object. At start-up it grows into its size (when zoom is on),
// leaves its parent and flies: a tracer takes its gravity and velocity as given, anything else
// is pushed along its forward and up directions. Monsters set initialForce (and a volley the
// gravity) right after creating it, before its start-up.
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace tf {

class ThrowrableObject : public Component {
 public:
  float prepareRate = 0.1f;  // smoothing time of the grow-in
  float gravity = 1;
  Vec2 initialForce;
  bool zoom = true;
  bool random = false;  // up to a quarter more or less horizontal force
  bool tracer = false;

  void reflect(Reflector& r) override;
  void start() override;

 private:
  Routine grow(Vec3 target);
};

}  // namespace tf
