#pragma once
// A rectangle of colour, or a sprite stretched over the rectangle, filled from the left up to
// fillAmount of its width.
#include "engine/ui/Graphic.h"

#include <memory>

namespace tf {

class Sprite;

class Image : public Graphic {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f);  // clamped to 0..1

  void draw(RenderList& list, const Canvas& canvas) const override;
  void reflect(Reflector& r) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  float fillAmount_ = 1;
};

}  // namespace tf
