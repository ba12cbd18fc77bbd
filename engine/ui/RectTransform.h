#pragma once
// A widget's rectangle in canvas units. The object's Transform stays the truth for where the
// widget is (the game slides panels by moving local positions); anchors, pivot and size say
// how big it is and how it keeps to its parent when the parent's size changes:
//   size = parent size × (anchorMax − anchorMin) + sizeDelta,
//   rect (local) = from −pivot × size, of that size.
// Positions are authored for the canvas's reference resolution. When a layout finds the
// parent at another size than the one this widget was last placed in, the widget moves by
// how far its anchor point moved, so a widget anchored to a corner stays in that corner on
// any screen. The size it was placed in is a reflected field, so a copy of a live widget
// does not move a second time.
#include "engine/camera/Rect.h"
#include "engine/scene/Component.h"

#include <array>

namespace tf {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 s);

  Vec2 size() const;
  Vec2 sizeIn(Vec2 parentSize) const;  // the size under a parent of that size
  Rect rect() const;                   // local, around the object's origin
  // Offset of the pivot from the anchor point in the parent, in canvas units.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);

  Canvas* canvas() const;                     // the nearest canvas up the tree
  std::array<Vec2, 4> screenCorners() const;  // pixels: lower left, lower right, upper right, upper left
  Rect screenRect() const;                    // pixels, the box around the corners
  bool containsScreenPoint(Vec2 pixels) const;

  // Layout side: the parent's current size and pivot, and its size at the reference resolution.
  void place(Vec2 parentSize, Vec2 parentPivot, Vec2 parentReferenceSize);
  Vec2 referenceSize(Vec2 parentReferenceSize) const;

  void reflect(Reflector& r) override;

 private:
  Vec2 parentSize() const;
  Vec2 parentPivot() const;
  Vec2 anchorPoint(Vec2 parentSize, Vec2 parentPivot) const;
  void resized();  // tells the scene, so that canvases lay out again

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 placedParentSize_{-1, -1};  // -1: as authored, at the reference resolution
};

}  // namespace tf
