/*
 * Turns a finger drag into a launch speed and a signed angle, and rebuilds that reading from two
 * published numbers. The holder angle comes from the reading and the head angle from the holder's.
 * The rest plots the flight path and converts between an up axis and a rotation.
 */
#include "game/player/BowAim.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace tf {

BowAim::Reading BowAim::fromPull(Vec2 origin, Vec2 current, Vec2 screen, bool facingRight) {
  Reading r;
  r.right = facingRight;
  const Vec2 px = origin - current;
  const Vec2 v{px.x / screen.x, px.y / screen.y};
  const float len = v.length();
  r.force = mathf::clamp(100.0f * len, 0.0f, kMaxForce);
  if (len >= 1e-15f) {
    const Vec2 f{facingRight ? 1.0f : -1.0f, 0};
    const float cosine = mathf::clamp((f.x * v.x + f.y * v.y) / len, -1.0f, 1.0f);
    r.b = std::acos(cosine) * mathf::kRad2Deg;
  }
  r.a = current.y >= origin.y ? -1.0f : 1.0f;
  return r;
}

BowAim::Reading BowAim::fromPublished(float direction1, float direction2) {
  Reading r;
  r.force = std::fabs(direction2);
  r.right = direction1 <= 180;
  r.a = direction2 < 0 ? -1.0f : 1.0f;
  // b stays within 0 to 180 and facing left adds 200, so 230 reads back as 30, facing left.
  r.b = direction1 > 180 ? direction1 - 200 : direction1;
  return r;
}

float BowAim::holderAngle(const Reading& r) { return mathf::clamp(r.b * r.a, -45.0f, 60.0f); }

float BowAim::headAngle(float holder) { return mathf::clamp(holder + 85.0f, 60.0f, 120.0f); }

Vec3 BowAim::pathPoint(Vec3 p, Vec2 u, float force, int k) {
  const float kf = static_cast<float>(k);
  // Each point is 0.05 seconds further on: at force 20, point 2 lies 2 units along -u and about
  // 0.147 lower.
  return p + Vec3(u) * (-0.05f * force * kf) + Vec3(0, -kGravity, 0) * 0.5f * 0.0025f * kf * kf;
}

Vec2 BowAim::visualUp(const Transform& t) {
  const Vec3 o = t.transformPoint({0, 0, 0});
  const Vec3 u = t.transformPoint({0, 1, 0});
  const Vec2 d{u.x - o.x, u.y - o.y};
  const float len = d.length();
  return len > 1e-12f ? Vec2{d.x / len, d.y / len} : t.up();
}

float BowAim::rotationForUp(Vec2 up) { return std::atan2(-up.x, up.y) * mathf::kRad2Deg; }

}  // namespace tf
