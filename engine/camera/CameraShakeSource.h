#pragma once
// Fires camera-shake impulses with its authored strength, length and direction.
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace tf {

class CameraShakeSource : public Component {
 public:
  void generateImpulse();
  void generateImpulse(float force);

  void reflect(Reflector& r) override;

  float force = 1;
  float duration = 0.3f;
  float frequency = 12;
  Vec2 direction{0, 1};
};

}  // namespace tf
