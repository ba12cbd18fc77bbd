#pragma once
// A spray: it makes one bullet as its child every delay seconds for duration seconds, then
// waits for its effect to end and goes.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace tf {

class ParticleSystem;
class Prefab;

class objectsShootOut : public Component {
 public:
  std::shared_ptr<const Prefab> bullet;
  float delay = 0.1f, duration = 0;
  Ref<ParticleSystem> effect;

  void reflect(Reflector& r) override;
  void start() override;

 private:
  Routine shoot();
};

}  // namespace tf
