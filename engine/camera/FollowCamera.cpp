/*
 * Each late update sets the camera's size, works out where the camera must stand for the target to
 * appear at the chosen view point, and moves it part of the way there. The first update that has
 * both a camera and a target jumps instead of gliding.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <cmath>

namespace tf {
namespace {
// Share of the remaining gap closed in dt when 99 % of it closes in `damping` seconds.
float closing(float damping, float dt) { return damping <= 0 ? 1.0f : 1.0f - std::pow(0.01f, dt / damping); }
}  // namespace

// Leaves snapped_ alone, so a later change of target glides; call snapToTarget for a cut.
void FollowCamera::setFollow(Transform* target) { follow_ = target; }

Camera* FollowCamera::camera() const { return camera_ ? camera_.get() : getComponent<Camera>(); }

void FollowCamera::reflect(Reflector& r) {
  r.field("follow", follow_);
  r.field("camera", camera_);
  r.field("screenX", screenX_);
  r.field("screenY", screenY_);
  r.field("xDamping", xDamping_);
  r.field("yDamping", yDamping_);
  r.field("orthographicSize", orthographicSize_);
}

Vec3 FollowCamera::desiredPosition(const Camera& cam) const {
  const Vec3 target = follow_->position();
  const float halfH = orthographicSize_, halfW = orthographicSize_ * cam.aspect();
  // With screenX 0.75 and a half width of 10, the camera stands 5 units left of the target. Its
  // own z is kept.
  return {target.x - (2 * screenX_ - 1) * halfW, target.y - (2 * screenY_ - 1) * halfH, cam.transform().position().z};
}

void FollowCamera::snapToTarget() {
  Camera* cam = camera();
  if (!cam || !follow_) return;
  cam->setOrthographicSize(orthographicSize_);
  cam->transform().setPosition(desiredPosition(*cam));
  snapped_ = true;
}

void FollowCamera::lateUpdate() {
  Camera* cam = camera();
  if (!cam) return;
  cam->setOrthographicSize(orthographicSize_);
  if (!follow_) return;
  if (!snapped_) {
    snapToTarget();
    return;
  }
  const Vec3 at = cam->transform().position();
  const Vec3 want = desiredPosition(*cam);
  const float dt = time().deltaTime();
  // With damping 1, a dt of 0.5 closes 1 - 0.01^0.5 = 0.9 of the gap. The power makes two half
  // steps equal one full step toward a still target.
  cam->transform().setPosition(
      {at.x + (want.x - at.x) * closing(xDamping_, dt), at.y + (want.y - at.y) * closing(yDamping_, dt), at.z});
}

}  // namespace tf
