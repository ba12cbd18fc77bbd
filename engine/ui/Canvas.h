#pragma once
// The root of a widget tree. Its size in canvas units is the screen divided by a scale that
// fits the reference resolution: between matching the width (0) and the height (1), taken
// geometrically, or, when it expands, the largest scale at which the whole reference fits.
// An overlay canvas lives in screen pixels and is drawn over everything; a camera canvas is
// placed in front of its camera (the main one unless set), so its widgets have world
// positions under the camera, and it sorts with the world by its object's sorting layer.
// Camera canvases assume a camera covering the whole screen. A canvas below another is its
// own tree; the outer one skips it.
#include "engine/camera/Camera.h"
#include "engine/math/Vec2.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tf {

class Canvas : public Component {
 public:
  enum class RenderMode { Overlay, Camera };

  // Enabled canvases from the bottom of the drawing order to the top.
  static std::vector<Canvas*> active(Engine& engine);

  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 r) { referenceResolution_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m) { match_ = m; }
  bool expands() const { return screenMatchMode_ == "expand"; }
  void setExpands(bool on) { screenMatchMode_ = on ? "expand" : "match"; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int o) { sortingOrder_ = o; }
  RenderMode renderMode() const { return renderMode_ == "camera" ? RenderMode::Camera : RenderMode::Overlay; }
  void setRenderMode(RenderMode m) { renderMode_ = m == RenderMode::Camera ? "camera" : "overlay"; }

  float scaleFactor() const;  // screen pixels per canvas unit
  Vec2 size() const;          // in canvas units
  Vec2 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec2 pixels) const;

  // Places the canvas and sizes and re-anchors every rectangle under it.
  void layout();
  // The active objects of this canvas in drawing order: parents before children, siblings in
  // order, later on top.
  void forEachInDrawOrder(const std::function<void(GameObject&)>& fn) const;
  void draw(RenderList& list) const;
  DrawItem& addItem(RenderList& list, const GameObject& source) const;

  void reflect(Reflector& r) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  Camera* camera() const;
  bool drawsAfter(const Canvas& other) const;

  Vec2 referenceResolution_{1920, 1080};
  float match_ = 0.5f;
  std::string screenMatchMode_ = "match";  // or "expand"
  int sortingOrder_ = 0;
  std::string renderMode_ = "overlay";  // or "camera"
  Ref<Camera> camera_;
  float planeDistance_ = 10;
  // What the last placing of the widgets saw.
  std::uint64_t placedVersion_ = ~std::uint64_t{0};
  Vec2 placedSize_, placedReference_;
};

}  // namespace tf
