/*
 * Keeps widget trees sized, placed and drawn for the current screen. Enabled canvases stand in a
 * list held per engine, and the first use of that list installs a render contributor that lays out
 * and draws them from bottom to top. A layout turns the screen size into a scale, places the
 * canvas's own transform, then walks down its children to re-anchor their rectangles, unless
 * nothing has changed since the last walk. Drawing and touch tests share one walk over the active
 * objects, so what is drawn last is also hit first.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

struct EnabledCanvases {
  std::vector<Canvas*> list;  // in the order they were enabled
  bool drawing = false;
};

// The slot belongs to the engine, so the flag makes the contributor go in once per engine however
// often the list is asked for. Canvases enabled later need no registration of their own, because
// the contributor asks for the active list on each run.
EnabledCanvases& enabledCanvases(Engine& engine) {
  EnabledCanvases& c = engine.slot<EnabledCanvases>();
  if (!c.drawing) {
    c.drawing = true;
    RenderSystem::of(engine).addContributor([&engine](RenderList& list) {
      for (Canvas* canvas : Canvas::active(engine)) {
        canvas->layout();
        canvas->draw(list);
      }
    });
  }
  return c;
}

void placeTree(GameObject& go, Vec2 parentSize, Vec2 parentPivot, Vec2 parentReference) {
  if (go.getComponent<Canvas>()) return;  // a nested canvas lays itself out
  // An object without a rectangle hands default values down to its children, just as parentSize()
  // and parentPivot() answer for such a parent. Both ways of finding a size therefore agree.
  Vec2 size, pivot, reference;
  if (auto* rt = go.getComponent<RectTransform>()) {
    rt->place(parentSize, parentPivot, parentReference);
    size = rt->sizeIn(parentSize);  // one pass down: no climb to the root for every widget
    pivot = rt->pivot();
    reference = rt->referenceSize(parentReference);
  }
  for (std::size_t i = 0; i < go.childCount(); ++i) placeTree(*go.child(i), size, pivot, reference);
}

// An inactive object cuts off its whole subtree. The canvas test is made on the children and not
// on the object itself, since the walk starts at an object that has a canvas.
void visit(GameObject& go, const std::function<void(GameObject&)>& fn) {
  if (!go.activeInHierarchy()) return;
  fn(go);
  for (std::size_t i = 0; i < go.childCount(); ++i) {
    GameObject& c = *go.child(i);
    if (!c.getComponent<Canvas>()) visit(c, fn);
  }
}

}  // namespace

std::vector<Canvas*> Canvas::active(Engine& engine) {
  std::vector<Canvas*> list = enabledCanvases(engine).list;
  // The arguments are swapped because drawsAfter() means "on top of" and the list runs from the
  // bottom up. The stable sort lets canvases that tie keep the order they were enabled in, with
  // the later one on top. It works on a copy, so the enabling order survives.
  std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) { return b->drawsAfter(*a); });
  return list;
}

bool Canvas::drawsAfter(const Canvas& o) const {
  const bool overlay = renderMode() == RenderMode::Overlay, otherOverlay = o.renderMode() == RenderMode::Overlay;
  // An overlay canvas beats a camera canvas whatever their orders are. Sorting layers count only
  // between two camera canvases, and the sorting order decides what is left.
  if (overlay != otherOverlay) return overlay;
  if (!overlay) {
    const RenderSystem& rs = RenderSystem::of(engine());
    const int a = rs.sortingLayerOrder(gameObject().sortingLayer()),
              b = rs.sortingLayerOrder(o.gameObject().sortingLayer());
    if (a != b) return a > b;
  }
  return sortingOrder_ > o.sortingOrder_;
}

void Canvas::reflect(Reflector& r) {
  r.field("referenceResolution", referenceResolution_);
  r.field("matchWidthOrHeight", match_);
  r.field("screenMatchMode", screenMatchMode_);
  r.field("sortingOrder", sortingOrder_);
  r.field("renderMode", renderMode_);
  r.field("camera", camera_);
  r.field("planeDistance", planeDistance_);
}

void Canvas::awake() {
  if (renderMode_ != "overlay" && renderMode_ != "camera")
    log::error("canvas \"{}\": unknown render mode \"{}\" (overlay or camera); drawn as overlay", gameObject().name(),
               renderMode_);
  if (screenMatchMode_ != "match" && screenMatchMode_ != "expand")
    log::error("canvas \"{}\": unknown screen match mode \"{}\" (match or expand); matched", gameObject().name(),
               screenMatchMode_);
  if (!getComponent<RectTransform>()) gameObject().addComponent<RectTransform>();
}

void Canvas::onEnable() {
  enabledCanvases(engine()).list.push_back(this);
  // Laying out at once gives the widgets their places before the next update or render pass comes
  // round.
  layout();
}

void Canvas::onDisable() {
  auto& list = enabledCanvases(engine()).list;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Canvas::camera() const {
  if (renderMode() != RenderMode::Camera) return nullptr;
  return camera_ ? camera_.get() : Camera::main(engine());
}

float Canvas::scaleFactor() const {
  const Vec2 s = Input::of(engine()).screenSize();
  // Averaging logarithms makes the blend geometric, so twice as wide and half as high cancel out
  // at a match of 0.5. With a 1920x1080 reference on a 3840x1080 screen, w is 1 and h is 0:
  // matching halfway gives 2^0.5, about 1.41, and expanding takes the smaller one, 2^0 = 1. The
  // reference must be positive on both axes for the logarithms to be finite.
  const float w = std::log2(s.x / referenceResolution_.x), h = std::log2(s.y / referenceResolution_.y);
  if (expands()) return std::exp2(std::min(w, h));
  return std::exp2(w + (h - w) * match_);
}

Vec2 Canvas::size() const { return Input::of(engine()).screenSize() / scaleFactor(); }

Vec2 Canvas::worldToScreen(Vec3 world) const {
  const Vec2 local = transform().inverseTransformPoint(world).xy();
  // The canvas origin is the middle of the screen, because layout() centres its pivot. At scale 2
  // on a 1920x1080 screen, local (100, 0) becomes pixel (960 + 200, 540).
  return Input::of(engine()).screenSize() / 2 + local * scaleFactor();
}

Vec3 Canvas::screenToWorld(Vec2 pixels) const {
  // Undoes worldToScreen() step by step; the answer lies in the plane of the canvas.
  return transform().transformPoint((pixels - Input::of(engine()).screenSize() / 2) / scaleFactor());
}

void Canvas::layout() {
  const Vec2 screen = Input::of(engine()).screenSize();
  const float s = scaleFactor();
  auto* rt = getComponent<RectTransform>();
  if (!rt) return;  // before awake
  // With both anchors on one point the parent's size drops out of the formula, so the canvas
  // measures exactly screen / s even below another rectangle. These setters tell the scene only
  // about real changes, so repeating them on each layout does not force a new placing.
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->setPivot({0.5f, 0.5f});
  rt->setSizeDelta(screen / s);

  float scale = s;
  Transform& t = transform();
  if (const Camera* cam = camera()) {
    const Vec3 c = cam->transform().position();  // not the shaken view: the interface holds still
    t.setPosition({c.x, c.y, c.z + planeDistance_});
    // Canvas units become pixels through s, and pixels become world units through the camera.
    scale = s * cam->worldUnitsPerPixel();
  } else {
    t.setPosition({screen.x / 2, screen.y / 2, 0});
  }
  t.setRotation(0);
  const Transform* parent = t.parent();
  const Vec3 outer = parent ? parent->lossyScale() : Vec3{1, 1, 1};
  // The parent's scale is divided out so that the canvas keeps the intended scale in the world: a
  // wanted scale of 1 under a parent scaled by 2 gives a local scale of 0.5.
  t.setLocalScale({scale / outer.x, scale / outer.y, 1});

  // Placing is the same again until the tree, a rectangle or the canvas size changes.
  const Vec2 size = rt->size();
  // Read after the setters above, since they can change the version. The reference resolution is
  // compared on its own because its setter does not notify the scene.
  const std::uint64_t version = scene().treeVersion();
  if (version == placedVersion_ && size == placedSize_ && referenceResolution_ == placedReference_) return;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    placeTree(*gameObject().child(i), size, rt->pivot(), referenceResolution_);
  placedVersion_ = version;
  placedSize_ = size;
  placedReference_ = referenceResolution_;
}

void Canvas::forEachInDrawOrder(const std::function<void(GameObject&)>& fn) const { visit(gameObject(), fn); }

DrawItem& Canvas::addItem(RenderList& list, const GameObject& source) const {
  DrawItem& item = list.items.emplace_back();
  item.space = DrawSpace::Screen;
  item.overlay = renderMode() == RenderMode::Overlay;
  // The layer is left at 0 for an overlay, in line with drawsAfter(), which does not look at
  // layers there. The caller still has to supply the mesh and the texture.
  item.sortingLayer = item.overlay ? 0 : RenderSystem::of(engine()).sortingLayerOrder(gameObject().sortingLayer());
  item.sortingOrder = sortingOrder_;
  item.source = &source;
  return item;
}

void Canvas::draw(RenderList& list) const {
  forEachInDrawOrder([&](GameObject& go) {
    for (Graphic* g : go.getComponents<Graphic>())
      if (g->isActiveAndEnabled()) g->draw(list, *this);
  });
}

}  // namespace tf
