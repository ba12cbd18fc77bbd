#pragma once
// Position, z-rotation (degrees) and scale of a game object, local to its parent.
// World rotation adds the parents' angles; world position follows the full parent matrix,
// mirrors included, so a flipped parent carries its children with it.
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Object.h"

namespace tf {

class GameObject;

class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 p);
  float rotation() const;
  void setRotation(float degrees);
  Vec3 lossyScale() const;

  void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
  void rotate(float degrees) { localRotation_ += degrees; }
  Vec2 right() const;  // world +x of this object
  Vec2 up() const;

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec2 transformDirection(Vec2 local) const;  // rotation only
  Vec2 inverseTransformDirection(Vec2 world) const;

 private:
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
    float z = 0;
  };
  Affine localMatrix() const;
  Affine worldMatrix() const;

  GameObject* owner_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace tf
