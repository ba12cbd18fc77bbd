#pragma once
// Scalar helpers and the critically damped smoothing step.
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <algorithm>

namespace tf::mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// Smallest signed difference between two angles in degrees.
float deltaAngle(float current, float target);
float moveTowards(float current, float target, float maxDelta);

// Critically damped spring toward target (Game Programming Gems 4, 1.10), with a speed
// limit and a guard that stops it from overshooting the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace tf::mathf
