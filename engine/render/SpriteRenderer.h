#pragma once
// Draws a sprite at its object, tinted (alpha included) and optionally mirrored. A flash
// lifts its colours toward white (alpha kept), as a struck body lights up for a moment.
#include "engine/render/Renderer.h"

#include <memory>

namespace tf {

class Sprite;

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool on) { flipX_ = on; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool on) { flipY_ = on; }
  float flash() const { return flash_; }
  void setFlash(float amount) { flash_ = amount < 0 ? 0 : amount > 1 ? 1 : amount; }

  void draw(RenderList& list) const override;
  void reflect(Reflector& r) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_;
  bool flipX_ = false, flipY_ = false;
  float flash_ = 0;  // 0 as drawn, 1 white
};

}  // namespace tf
