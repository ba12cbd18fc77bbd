/*
 * Animates a laser on the physics clock in three stages: the ball grows, the beam lengthens while
 * the ball shrinks, and the object is destroyed.
 */
#include "game/monsters/LongLazerMovement.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/monsters/HazardAxes.h"

#include <limits>

namespace tf {

void LongLazerMovement::reflect(Reflector& r) {
  r.field("lazer", lazer);
  r.field("charge", charge);
  reflectReach(r);
  r.field("chargeIncrement", chargeIncrement);
}

void LongLazerMovement::start() { lineLength = startLineLength; }

void LongLazerMovement::fixedUpdate() {
  const float step = Component::time().fixedDeltaTime();
  totalTime += step;
  if (totalTime < startDelay) {
    // Added once per physics step without scaling by its length, so the final size depends on the
    // step rate.
    if (charge) charge->setLocalScale(charge->localScale() + chargeIncrement);
  } else if (totalTime < boundTime) {
    lengthen(step);
    if (charge)
      charge->setLocalScale(mathf::smoothDamp(charge->localScale(), Vec3{}, reference, 0.5f,
                                              std::numeric_limits<float>::infinity(), step));
    if (lazer) {
      // Read every step, so the beam turns with its carrier.
      const Vec2 f = HazardAxes::forward(transform());
      lazer->setPosition(transform().position() + Vec3{f.x * lineLength, f.y * lineLength, 0});
    }
  }
  // The flag keeps later steps from scheduling the destruction again.
  if (totalTime > boundTime && !ending_) {
    ending_ = true;
    scene().destroy(gameObject(), 1.0);
  }
}

}  // namespace tf
