/*
 * Stores a sprite's mesh and computes its bounding box once, from the vertex positions; without
 * vertices the bounds keep their default value.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace tf {

Sprite::Sprite(std::string name, Mesh mesh, std::string image)
    : name_(std::move(name)), mesh_(std::move(mesh)), image_(std::move(image)) {
  if (mesh_.vertices.empty()) return;
  Vec2 lo = mesh_.vertices.front().position, hi = lo;
  for (const Vertex& v : mesh_.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  bounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace tf
