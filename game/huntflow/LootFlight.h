#pragma once
// One drop of a kill on its way to the hunter: it springs up from the monster, hangs a moment,
// then flies to the hunter and shrinks into him. Only a picture; the drop was paid when the
// monster died.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace tf {

class Scene;
class Sprite;

class LootFlight : public Component {
 public:
  static constexpr float kRise = 0.35f, kFlight = 0.45f;
  static constexpr float kSize = 0.8f;  // world units across

  // A drop leaving `from`, sprung toward `spring`, for `hunter`; it waits `delay` seconds first.
  static LootFlight& launch(Scene& scene, std::shared_ptr<const Sprite> icon, Vec3 from, Vec3 spring, Transform* hunter,
                            float delay);

  void update() override;

 private:
  Vec3 from_, spring_;
  Ref<Transform> hunter_;
  Vec3 lastHunter_;  // where he was last seen, should he leave the scene
  float elapsed_ = 0, delay_ = 0;
};

}  // namespace tf
