#pragma once
// Removes its object one second after start-up (short-lived effects).
#include "engine/scene/Component.h"

namespace tf {

class selfDestory : public Component {
 public:
  void start() override;
};

}  // namespace tf
