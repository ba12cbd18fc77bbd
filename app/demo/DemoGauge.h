#pragma once
// Demo: a slider on the same object showing how far the mover is through its current turn.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf::demo {

class DemoMover;

class DemoGauge : public Component {
 public:
  Ref<DemoMover> mover;

  void reflect(Reflector& r) override;
  void update() override;
};

}  // namespace tf::demo
