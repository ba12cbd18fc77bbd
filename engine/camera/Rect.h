/*
 * A small value type for rectangles, usable in constant expressions and readable from data through
 * reflection. The corners, size and centre are derived from the four stored numbers on each call.
 */
#pragma once
#include "engine/math/Vec2.h"
#include "engine/reflect/Reflector.h"

namespace tf {

// An axis-aligned rectangle from its lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges count as inside on all four sides, so a point on the border shared by two rectangles is
  // in both.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;

  void reflect(Reflector& r) {
    r.field("x", x);
    r.field("y", y);
    r.field("width", width);
    r.field("height", height);
  }
};

}  // namespace tf
