/*
 * Builds one draw item from an image's rectangle. The mesh starts in local space, either the
 * sprite's own stretched to fit or a plain quad, is cut at the fill edge, and only then is carried
 * through world space to pixels. Cutting first keeps the fill running along the widget's own width
 * even when it is rotated.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tf {
namespace {

Vertex between(const Vertex& a, const Vertex& b, float t) {
  return {Vec2::lerp(a.position, b.position, t), Color::lerp(a.color, b.color, t), Vec2::lerp(a.uv, b.uv, t)};
}

// Keeps the part of every triangle left of x = cut.
Mesh clipRight(const Mesh& in, float cut) {
  Mesh out;
  for (std::size_t i = 0; i + 2 < in.indices.size(); i += 3) {
    std::vector<Vertex> poly;
    // Walks the three edges, keeping inside corners and adding a point where an edge crosses the
    // cut. For corners at x = 0, 10, 0 and a cut at 4, the crossings lie at t = 0.4 and 0.6, which
    // leaves four points and so two triangles in the fan below. The division is sound because the
    // ends of a crossing edge differ in x.
    for (std::size_t k = 0; k < 3; ++k) {
      const Vertex& a = in.vertices[in.indices[i + k]];
      const Vertex& b = in.vertices[in.indices[i + (k + 1) % 3]];
      const bool aIn = a.position.x <= cut, bIn = b.position.x <= cut;
      if (aIn) poly.push_back(a);
      if (aIn != bIn) poly.push_back(between(a, b, (cut - a.position.x) / (b.position.x - a.position.x)));
    }
    if (poly.size() < 3) continue;
    const std::uint32_t first = out.add(poly[0]);
    for (std::size_t k = 1; k < poly.size(); ++k) out.add(poly[k]);
    for (std::uint32_t k = 1; k + 1 < poly.size(); ++k) out.triangle(first, first + k, first + k + 1);
  }
  return out;
}

}  // namespace

void Image::reflect(Reflector& r) {
  Graphic::reflect(r);
  r.field("sprite", sprite_);
  r.field("fillAmount", fillAmount_);
}

void Image::setFillAmount(float f) { fillAmount_ = mathf::clamp01(f); }

void Image::draw(RenderList& list, const Canvas& canvas) const {
  const RectTransform* rt = rectTransform();
  // Reflection writes the field without the setter's clamp, so values below 0 or above 1 are dealt
  // with here and at the cut.
  if (!rt || fillAmount_ <= 0) return;
  const Rect r = rt->rect();
  const Color c = drawColor();
  Mesh local;
  // The bounds are divisors in the mapping, so a sprite without area falls back to the quad. With
  // bounds from -1 to 1 and a rectangle from -50 to 50, a vertex at 0.5 lands on -50 + 1.5 * 100 /
  // 2 = 25.
  if (sprite_ && sprite_->bounds().width > 0 && sprite_->bounds().height > 0) {
    const Rect b = sprite_->bounds();
    for (const Vertex& v : sprite_->mesh().vertices)
      local.add({{r.x + (v.position.x - b.x) * r.width / b.width, r.y + (v.position.y - b.y) * r.height / b.height},
                 v.color * c,
                 v.uv});
    local.indices = sprite_->mesh().indices;
  } else {
    local.addQuad({r.min(), c, {0, 0}}, {{r.x + r.width, r.y}, c, {1, 0}}, {r.max(), c, {1, 1}},
                  {{r.x, r.y + r.height}, c, {0, 1}});
  }
  if (fillAmount_ < 1) local = clipRight(local, r.x + r.width * fillAmount_);

  DrawItem& item = canvas.addItem(list, gameObject());
  item.texture = sprite_ && sprite_->isImage() ? sprite_.get() : nullptr;
  for (Vertex& v : local.vertices) v.position = canvas.worldToScreen(transform().transformPoint(v.position));
  item.mesh = std::move(local);
}

}  // namespace tf
