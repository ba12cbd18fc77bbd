#pragma once
// The short light-up of the part of a monster an arrow struck: the sprites under the hit
// zone's parent flash toward white, hold for half the flash and fade back; a critical hit
// flashes longer and fully.
// Added to a zone at its first hit. Shadows, which lie on the ground, stay as they are.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class SpriteRenderer;

class HitFlash : public Component {
 public:
  static constexpr float kLength = 0.15f, kCriticalLength = 0.25f;
  static constexpr float kStrength = 0.7f;

  void flash(bool critical);
  void update() override;

  float remaining() const { return remaining_; }
  const std::vector<Ref<SpriteRenderer>>& renderers() const { return renderers_; }

 private:
  void gather();
  void apply(float amount);

  std::vector<Ref<SpriteRenderer>> renderers_;
  bool gathered_ = false;
  float length_ = kLength, remaining_ = 0, peak_ = kStrength;
};

}  // namespace tf
