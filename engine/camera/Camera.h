#pragma once
// An orthographic camera looking down -z at the 2D world. The orthographic size is half the
// view height in world units; the width follows from the aspect of the camera's part of the
// screen. Screen points are pixels from the bottom left, viewport points fractions of the
// camera's rect. Camera rotation is not applied: a side-view camera never turns.
#include "engine/camera/Rect.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace tf {

class Camera : public Component {
 public:
  // The first enabled camera marked main, else the first enabled camera; null when none.
  static Camera* main(Engine& engine);

  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float s) { orthographicSize_ = s; }
  const Rect& viewport() const { return viewport_; }  // fractions of the screen
  void setViewport(const Rect& r) { viewport_ = r; }
  bool isMain() const { return isMain_; }
  Color backgroundColor() const { return backgroundColor_; }

  Vec2 screenSize() const;
  Rect pixelRect() const;
  float aspect() const;
  float worldUnitsPerPixel() const;
  // Where the view is centred: the transform, plus the engine's camera shake.
  Vec3 viewPosition() const;

  Vec3 screenToViewportPoint(Vec3 screen) const;
  Vec3 viewportToScreenPoint(Vec3 viewport) const;
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 worldToViewportPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToScreenPoint(Vec3 world) const;

  void reflect(Reflector& r) override;
  void onEnable() override;
  void onDisable() override;

 private:
  float orthographicSize_ = 5;
  Rect viewport_{0, 0, 1, 1};
  bool isMain_ = true;
  bool receivesShake_ = true;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace tf
