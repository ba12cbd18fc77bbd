#pragma once
// A polyline drawn as a ribbon: width from start to end and colour from a gradient, both by
// the fraction of the line's length.
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace tf {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
  Vec3 getPosition(int i) const { return positions_.at(static_cast<std::size_t>(i)); }
  void setPosition(int i, Vec3 p) { positions_.at(static_cast<std::size_t>(i)) = p; }
  void setPositions(std::vector<Vec3> p) { positions_ = std::move(p); }
  bool useWorldSpace() const { return useWorldSpace_; }
  void setUseWorldSpace(bool on) { useWorldSpace_ = on; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void setWidths(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  const Gradient& colorGradient() const { return colorGradient_; }
  void setColorGradient(Gradient g) { colorGradient_ = std::move(g); }
  float edgeWidth() const { return edgeWidth_; }
  void setEdge(float width, Color color) {
    edgeWidth_ = width;
    edgeColor_ = color;
  }

  void draw(RenderList& list) const override;
  void reflect(Reflector& r) override;

 private:
  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
  float startWidth_ = 0.1f, endWidth_ = 0.1f;
  Gradient colorGradient_;
  float edgeWidth_ = 0;  // added to the line's width; 0 for no edge
  Color edgeColor_{0, 0, 0, 1};
};

}  // namespace tf
