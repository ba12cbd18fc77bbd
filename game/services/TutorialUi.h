#pragma once
// The in-hunt tutorial's interface: its class-wide values, which the training targets count
// into.
#include "engine/scene/Component.h"

namespace tf {

class TutorialUi : public Component {
 public:
  // Class-wide values of one running game; they keep their values between tutorials.
  struct Shared {
    bool abletoClicke = true;     // the next control is accepted
    int numberTargetReached = 0;  // attack targets hit, only ever increased
  };
  static Shared& shared(Engine& engine);
};

}  // namespace tf
