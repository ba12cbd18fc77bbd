/*
 * Converts points between screen pixels, viewport fractions and world units, and keeps each
 * engine's list of enabled cameras. Screen and world conversions both go through viewport space,
 * so the pixel rect and the orthographic size each matter in one half of the path. Enabling and
 * disabling maintain the list from which the main camera is chosen.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <vector>

namespace tf {
namespace {
// Held in an engine slot, so cameras of different engines stay apart.
struct EnabledCameras {
  std::vector<Camera*> list;  // in the order they were enabled
};
}  // namespace

Camera* Camera::main(Engine& engine) {
  const auto& list = engine.slot<EnabledCameras>().list;
  for (Camera* c : list)
    if (c->isMain()) return c;
  return list.empty() ? nullptr : list.front();
}

void Camera::onEnable() { engine().slot<EnabledCameras>().list.push_back(this); }

void Camera::onDisable() {
  auto& list = engine().slot<EnabledCameras>().list;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::reflect(Reflector& r) {
  r.field("orthographicSize", orthographicSize_);
  r.record("viewport", viewport_);
  r.field("isMain", isMain_);
  r.field("receivesShake", receivesShake_);
  r.field("backgroundColor", backgroundColor_);
}

Vec2 Camera::screenSize() const { return Input::of(engine()).screenSize(); }

Rect Camera::pixelRect() const {
  const Vec2 s = screenSize();
  return {viewport_.x * s.x, viewport_.y * s.y, viewport_.width * s.x, viewport_.height * s.y};
}

float Camera::aspect() const {
  const Rect p = pixelRect();
  return p.width / p.height;
}

// With size 5 and a rect 1000 pixels high, a pixel covers 2 * 5 / 1000 = 0.01 units.
float Camera::worldUnitsPerPixel() const { return 2 * orthographicSize_ / pixelRect().height; }

Vec3 Camera::viewPosition() const {
  Vec3 p = transform().position();
  // The shake is added to a copy, never written to the transform, so it cannot pile up or disturb
  // code that moves the camera.
  if (receivesShake_) p += CameraShake::of(engine()).offset(time().frameTime());
  return p;
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
  const Rect p = pixelRect();
  return {(s.x - p.x) / p.width, (s.y - p.y) / p.height, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
  const Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
  const Vec3 c = viewPosition();
  const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  // Maps 0..1 to -1..1 around the centre: with size 5 and aspect 2, v.x = 0.75 lies 0.5 * 10 = 5
  // units to the right.
  return {c.x + (2 * v.x - 1) * halfW, c.y + (2 * v.y - 1) * halfH, c.z + v.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 w) const {
  const Vec3 c = viewPosition();
  const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  // The inverse of viewportToWorldPoint; change both together, or round trips drift.
  return {(w.x - c.x) / (2 * halfW) + 0.5f, (w.y - c.y) / (2 * halfH) + 0.5f, w.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const { return viewportToWorldPoint(screenToViewportPoint(s)); }
Vec3 Camera::worldToScreenPoint(Vec3 w) const { return viewportToScreenPoint(worldToViewportPoint(w)); }

}  // namespace tf
