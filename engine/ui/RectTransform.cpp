/*
 * Works out a widget's size, its place in its parent and its outline on the screen. Sizes come
 * from the parent's size, the anchors and the size delta, either by climbing the tree or from a
 * size that the canvas passes down during layout. Positions live in the transform, and placing
 * only shifts them by the movement of the anchor point. Changes to the shape raise the scene's
 * tree version, which makes the canvas place its widgets again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace tf {
namespace {
Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// Positive when b lies to the left of the line from o to a, negative to the right, zero on it.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

void RectTransform::reflect(Reflector& r) {
  r.field("anchorMin", anchorMin_);
  r.field("anchorMax", anchorMax_);
  r.field("pivot", pivot_);
  r.field("sizeDelta", sizeDelta_);
  r.field("placedParentSize", placedParentSize_);
}

void RectTransform::resized() { scene().treeChanged(); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  // An unchanged value must not notify the scene: the canvas calls these setters on each layout
  // and would otherwise never skip a placing.
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  resized();
}

void RectTransform::setPivot(Vec2 p) {
  if (pivot_ == p) return;
  pivot_ = p;
  resized();
}

void RectTransform::setSizeDelta(Vec2 s) {
  if (sizeDelta_ == s) return;
  sizeDelta_ = s;
  resized();
}

Vec2 RectTransform::parentSize() const {
  const GameObject* p = gameObject().parent();
  const RectTransform* rt = p ? p->getComponent<RectTransform>() : nullptr;
  // size() asks for the parent's size in turn, so this climbs until an object has no parent
  // rectangle.
  return rt ? rt->size() : Vec2{};
}

Vec2 RectTransform::parentPivot() const {
  const GameObject* p = gameObject().parent();
  const RectTransform* rt = p ? p->getComponent<RectTransform>() : nullptr;
  return rt ? rt->pivot() : Vec2{};
}

Vec2 RectTransform::size() const { return sizeIn(parentSize()); }

// Under a parent 800 wide, anchors 0 and 1 with a delta of -20 give 780; equal anchors leave just
// the delta.
Vec2 RectTransform::sizeIn(Vec2 pSize) const { return times(pSize, anchorMax_ - anchorMin_) + sizeDelta_; }

Vec2 RectTransform::referenceSize(Vec2 parentReferenceSize) const {
  return times(parentReferenceSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
  const Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Where this widget's pivot sits in its parent's local space when the offset is zero.
Vec2 RectTransform::anchorPoint(Vec2 pSize, Vec2 pPivot) const {
  // The pivot picks a point between the anchors, measured from the parent's pivot. In a parent
  // 1000 wide with pivot 0.5, both anchors at 1 give 1000 * (1 - 0.5) = 500.
  const Vec2 along = anchorMin_ + times(anchorMax_ - anchorMin_, pivot_);
  return times(pSize, along - pPivot);
}

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy() - anchorPoint(parentSize(), parentPivot());
}

void RectTransform::setAnchoredPosition(Vec2 p) {
  const Vec3 l = transform().localPosition();
  const Vec2 at = anchorPoint(parentSize(), parentPivot()) + p;
  transform().setLocalPosition({at.x, at.y, l.z});
}

void RectTransform::place(Vec2 pSize, Vec2 pPivot, Vec2 pReferenceSize) {
  // A negative size marks a widget not placed yet, whose position still fits the reference
  // resolution. With both anchors at 1 and a parent growing from 1920 to 2400 around pivot 0.5,
  // the anchor point goes from 960 to 1200 and the widget moves by 240. Offsets set by the game
  // survive, since the shift is added to the current position.
  const Vec2 before = placedParentSize_.x < 0 ? pReferenceSize : placedParentSize_;
  if (before != pSize) {
    const Vec2 shift = anchorPoint(pSize, pPivot) - anchorPoint(before, pPivot);
    transform().setLocalPosition(transform().localPosition() + Vec3(shift));
  }
  // Remembering the size makes a second call with the same parent size move nothing.
  placedParentSize_ = pSize;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

std::array<Vec2, 4> RectTransform::screenCorners() const {
  const Canvas* c = canvas();
  const Rect r = rect();
  const Vec2 local[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
  std::array<Vec2, 4> out{};
  for (int i = 0; i < 4; ++i) {
    const Vec3 world = transform().transformPoint(local[i]);
    // Without a canvas above, world coordinates stand in for pixels.
    out[static_cast<std::size_t>(i)] = c ? c->worldToScreen(world) : world.xy();
  }
  return out;
}

Rect RectTransform::screenRect() const {
  const auto c = screenCorners();
  Vec2 lo = c[0], hi = c[0];
  for (Vec2 p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::containsScreenPoint(Vec2 p) const {
  const auto c = screenCorners();
  // Inside a convex quad of either winding: on the same side of all four edges.
  bool left = true, right = true;
  for (std::size_t i = 0; i < 4; ++i) {
    const float s = cross(c[i], c[(i + 1) % 4], p);
    // Zero counts for both sides, so points on an edge are inside.
    left = left && s >= 0;
    right = right && s <= 0;
  }
  // A rectangle shrunk to a point gives zero for each edge and would seem to contain any position;
  // the area test rules it out.
  return (left || right) && cross(c[0], c[1], c[2]) != 0;
}

}  // namespace tf
