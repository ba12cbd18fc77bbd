/*
 * The three-float counterpart of Vec2, into which a Vec2 converts implicitly, while the way back
 * has to be asked for with xy().
 */
#pragma once
#include "engine/math/Vec2.h"

#include <cmath>

namespace tf {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  // Two floats are enough and put the point on the plane z = 0.
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: 2D points widen freely, as in the scene

  // Loses z: (1, 2, 3) widened again from its xy() is (1, 2, 0).
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  // clang-format off
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // clang-format on
  constexpr bool operator==(const Vec3&) const = default;

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float lengthSquared() const { return x * x + y * y + z * z; }
  Vec3 normalized() const {
    float l = length();
    // Callers get the zero vector, not a unit one, for lengths up to 1e-5.
    return l > 1e-5f ? *this / l : Vec3{};
  }
  static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  // Interpolates z as well, and t outside [0, 1] runs past the ends: t = -1 from a gives a - (b -
  // a).
  static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace tf
