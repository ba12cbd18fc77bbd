/*
 * Cuts a polygon into triangles by ear clipping. triangulate() first refuses outlines that have no
 * area or cross themselves, then walks a ring of vertex indices and cuts off corners that hold no
 * other vertex until three remain. The helpers all rest on the sign of cross().
 */
#include "engine/render/Triangulator.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn, negative for a right
// turn, 0 on one line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise; points on an edge count as inside.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// The strict signs demand that each segment's ends lie on opposite sides of the other, so merely
// touching is not a crossing.
bool properlyCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool selfCrossing(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (properlyCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

}  // namespace

float Triangulator::signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2 u = p[i], v = p[(i + 1) % n];
    // Sums cross products around the outline: the unit square listed counter-clockwise gives 2,
    // hence area 1, and clockwise it gives -1.
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

bool Triangulator::triangulate(const std::vector<Vec2>& polygon, std::uint32_t base, std::vector<std::uint32_t>& out) {
  if (polygon.size() < 3 || std::fabs(signedArea(polygon)) < 1e-9f || selfCrossing(polygon)) return false;
  // Work counter-clockwise so every ear turns left.
  std::vector<std::uint32_t> ring(polygon.size());
  for (std::uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
  if (signedArea(polygon) < 0) std::reverse(ring.begin(), ring.end());

  std::vector<std::uint32_t> tris;
  // Bounds the search, since a ring in which no ear is found would otherwise loop for ever; 5
  // points allow 25 tries.
  std::size_t guard = ring.size() * ring.size();
  for (std::size_t i = 0; ring.size() > 3 && guard > 0; --guard) {
    const std::size_t n = ring.size();
    const std::uint32_t a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
    const float turn = cross(polygon[a], polygon[b], polygon[c]);
    if (std::fabs(turn) < 1e-9f) {  // b sits on the line from a to c: it adds no area
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
      continue;
    }
    // A right turn is a notch in the outline, so its triangle would lie outside the polygon.
    bool ear = turn > 0;
    for (std::size_t k = 0; ear && k < n; ++k) {
      const std::uint32_t q = ring[k];
      if (q != a && q != b && q != c && inside(polygon[q], polygon[a], polygon[b], polygon[c])) ear = false;
    }
    if (ear) {
      tris.insert(tris.end(), {a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
    } else {
      ++i;
    }
  }
  // The tries ran out before the ring was used up; out has not been touched, because triangles are
  // collected in tris first.
  if (ring.size() != 3) return false;
  tris.insert(tris.end(), {ring[0], ring[1], ring[2]});
  for (std::uint32_t t : tris) out.push_back(base + t);
  return true;
}

}  // namespace tf
