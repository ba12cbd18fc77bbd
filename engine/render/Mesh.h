#pragma once
// Triangles with a colour per vertex: everything the renderers produce, in world units or
// screen pixels as the draw item says. UVs address an image sprite, (0, 0) its bottom left.
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <vector>

namespace tf {

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  bool empty() const { return indices.empty(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  std::uint32_t add(const Vertex& v) {
    vertices.push_back(v);
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // Two triangles over the corners a, b, c, d in order around the quad.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // Adds four corners in order around the quad and its two triangles.
  void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const std::uint32_t first = add(a);
    add(b);
    add(c);
    add(d);
    quad(first, first + 1, first + 2, first + 3);
  }
};

}  // namespace tf
