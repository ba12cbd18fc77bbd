#pragma once
// Demo: a routine that blinks a child light on a timer and reports where the mover is.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace tf::demo {

class DemoBeacon : public Component {
 public:
  float interval = 0.5f;
  Ref<GameObject> light;
  Ref<GameObject> watched;
  std::function<void(const std::string&)> report;  // where the trace goes

  void reflect(Reflector& r) override;
  void start() override;

 private:
  Routine blink();
};

}  // namespace tf::demo
