/*
 * Copies the sprite's mesh into a draw item each frame, with vertices mapped to the world and
 * colours tinted, so the shared sprite is never changed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/LocalToWorld.h"
#include "engine/render/Sprite.h"

namespace tf {

void SpriteRenderer::reflect(Reflector& r) {
  Renderer::reflect(r);
  r.field("sprite", sprite_);
  r.field("color", color_);
  r.field("flipX", flipX_);
  r.field("flipY", flipY_);
}

void SpriteRenderer::draw(RenderList& list) const {
  if (!sprite_) return;
  DrawItem& item = addItem(list);
  // A bare pointer, so the sprite must stay alive until the list has been drawn.
  item.texture = sprite_->isImage() ? sprite_.get() : nullptr;
  const LocalToWorld map = LocalToWorld::of(transform());
  // Mirrors about the sprite's origin before the object's transform applies, so the pivot stays in
  // place.
  const Vec2 flip{flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f};
  const Mesh& src = sprite_->mesh();
  item.mesh.vertices.reserve(src.vertices.size());
  for (const Vertex& v : src.vertices) {
    Color c = v.color * color_;
    if (flash_ > 0) c = Color::lerp(c, {1, 1, 1, c.a}, flash_);
    item.mesh.vertices.push_back({map.apply({v.position.x * flip.x, v.position.y * flip.y}), c, v.uv});
  }
  item.mesh.indices = src.indices;
}

}  // namespace tf
