#pragma once
// The arithmetic of aiming: launch speed and angle from the pull of the aiming finger, the
// two published aim values and their reading on another phone, the rig angles, and the
// dotted flight path. Kept apart from the component so each formula can be checked alone.
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace tf {

class Transform;

namespace BowAim {

inline constexpr float kMaxForce = 30;
inline constexpr float kGravity = 29.43f;  // the arrows' own fall, units/s²
inline constexpr int kPathPoints = 20;

struct Reading {
  float force = 0;    // launch speed 0..30
  float b = 0;        // unsigned angle between the facing direction and the pull, degrees
  float a = 1;        // -1 when the finger is at or above where it started (aiming down)
  bool right = true;  // the facing the values were taken with
};

// From the aiming finger: start and current pixel positions, the screen in pixels.
Reading fromPull(Vec2 origin, Vec2 current, Vec2 screen, bool facingRight);
inline float direction1(const Reading& r) { return r.right ? r.b : r.b + 200; }
inline float direction2(const Reading& r) { return r.force * r.a; }
// From the two published values, on another phone.
Reading fromPublished(float direction1, float direction2);

// Angle of the aiming holder, in the character's own (mirrored when facing left) frame.
float holderAngle(const Reading& r);
float headAngle(float holder);

// Point k of the dotted path from p, for an arrow whose up axis is u (it flies along -u).
Vec3 pathPoint(Vec3 p, Vec2 u, float force, int k);

// The world direction the object's up axis is drawn along, mirrors included.
Vec2 visualUp(const Transform& t);
// World rotation (degrees) whose up axis is `up`.
float rotationForUp(Vec2 up);

}  // namespace BowAim

}  // namespace tf
