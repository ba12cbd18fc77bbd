#pragma once
// A dead monster fading out while its death animation plays it falling: fully seen for the
// first part of the fall, then gone by the time the animation removes it. Only the look
// changes; the kill was counted and paid when the death began.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class Animator;
class SpriteRenderer;

class DeathFade : public Component {
 public:
  // Shares of the death animation: the fade starts and ends at these.
  static constexpr float kFrom = 0.4f, kTo = 0.9f;
  // Without a death animation to follow, the same in seconds.
  static constexpr float kFallbackLength = 1.2f;

  void start() override;
  void update() override;

  // How much of the monster is still seen, 1 to 0.
  float opacity() const { return opacity_; }

 private:
  float progress();

  struct Tinted {
    Ref<SpriteRenderer> renderer;
    float alpha;  // as authored
  };
  std::vector<Tinted> tinted_;
  Ref<Animator> animator_;
  float elapsed_ = 0, opacity_ = 1;
};

}  // namespace tf
