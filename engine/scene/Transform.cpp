/*
 * Turns local position, angle and scale into world values and back by walking up the parent chain
 * on each call. Nothing is cached, so a change to a parent shows at the next read. Points go
 * through the composed 2D matrix, while z is only summed. Angles and scales are combined apart
 * from that matrix, so below a mirrored or unevenly scaled parent they need not match what it does
 * to points.
 */
#include "engine/scene/Transform.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace tf {
namespace {
Vec2 rotated(Vec2 v, float degrees) {
  const float r = degrees * mathf::kDeg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1), local (1, 0) lands at
// (0, 2) plus the position.
Transform::Affine Transform::localMatrix() const {
  const float r = localRotation_ * mathf::kDeg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y,
          localPosition_.x,   localPosition_.y,   localPosition_.z};
}

Transform::Affine Transform::worldMatrix() const {
  Affine m = localMatrix();
  for (const Transform* p = parent(); p; p = p->parent()) {
    const Affine q = p->localMatrix();
    // The parent goes on the left. All fields are computed from the old m before the assignment;
    // updating them one by one would mix old and new values.
    m = {q.a * m.a + q.c * m.b,
         q.b * m.a + q.d * m.b,
         q.a * m.c + q.c * m.d,
         q.b * m.c + q.d * m.d,
         q.a * m.tx + q.c * m.ty + q.tx,
         q.b * m.tx + q.d * m.ty + q.ty,
         q.z + m.z};
  }
  return m;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

// Uses the parent's matrix, not this object's own, because localPosition_ is measured in the
// parent's space.
void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() + localRotation_ : localRotation_;
}

// Below a parent at 30 degrees, asking for 90 stores 60. Angles are not wrapped.
void Transform::setRotation(float degrees) {
  const Transform* p = parent();
  localRotation_ = p ? degrees - p->rotation() : degrees;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  if (!p) return localScale_;
  const Vec3 s = p->lossyScale();
  return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

Vec2 Transform::right() const { return rotated({1, 0}, rotation()); }
Vec2 Transform::up() const { return rotated({0, 1}, rotation()); }

Vec3 Transform::transformPoint(Vec3 p) const {
  const Affine m = worldMatrix();
  return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, m.z + p.z};
}

Vec3 Transform::inverseTransformPoint(Vec3 w) const {
  const Affine m = worldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12f) return {0, 0, w.z - m.z};  // a zero scale has no inverse
  const float x = w.x - m.tx, y = w.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, w.z - m.z};
}

Vec2 Transform::transformDirection(Vec2 v) const { return rotated(v, rotation()); }
Vec2 Transform::inverseTransformDirection(Vec2 v) const { return rotated(v, -rotation()); }

}  // namespace tf
