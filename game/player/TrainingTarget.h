#pragma once
// A target of the in-hunt tutorial: reached by walking into it, or hit by an arrow when it is
// an attack target, which also counts for the tutorial. Either way its parent object goes.
#include "engine/scene/Component.h"

namespace tf {

class TrainingTarget : public Component {
 public:
  bool attack = false;  // hit by arrows rather than reached by walking

  void reflect(Reflector& r) override;
  void onTriggerEnter2D(Collider2D& other) override;

  void targetReached();

 private:
  void removeTarget();
};

}  // namespace tf
