#pragma once
// Bends a two-bone limb so that its effector reaches the target. The effector is the tip
// object; its parent is the lower bone and that one's parent the upper bone. Runs after the
// animators every frame while enabled; code that moves the target later in the frame (an
// aim in lateUpdate) calls solve() again.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class TwoBoneIkSolver : public Component {
 public:
  Ref<Transform> effector;
  Ref<Transform> target;
  bool flip = false;  // bend the joint the other way

  void reflect(Reflector& r) override;

  // Turns the two bones; false when the limb or the target is missing.
  bool solve();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace tf
