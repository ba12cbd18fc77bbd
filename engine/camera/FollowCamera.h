#pragma once
// Moves a camera after its target so that the target sits at (screenX, screenY) of the view,
// closing the gap with exponential damping (the damping is the time to close 99 % of it; 0
// snaps). It also owns the camera's orthographic size. The first follow snaps, so the view
// never sweeps in from the origin.
#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class FollowCamera : public Component {
 public:
  Transform* follow() const { return follow_.get(); }
  void setFollow(Transform* target);
  float screenX() const { return screenX_; }
  void setScreenX(float x) { screenX_ = x; }
  float screenY() const { return screenY_; }
  void setScreenY(float y) { screenY_ = y; }
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float s) { orthographicSize_ = s; }
  Camera* camera() const;

  void snapToTarget();

  void reflect(Reflector& r) override;
  void lateUpdate() override;

 private:
  Vec3 desiredPosition(const Camera& cam) const;

  Ref<Transform> follow_;
  Ref<Camera> camera_;  // empty: the camera on this object
  float screenX_ = 0.5f, screenY_ = 0.5f;
  float xDamping_ = 1, yDamping_ = 1;
  float orthographicSize_ = 5;
  bool snapped_ = false;
};

}  // namespace tf
