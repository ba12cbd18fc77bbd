#pragma once
// A strip of colour drawn along an editable spline, such as the ground and scenery layers
// that the map keeps extending around the camera. Indices out of range throw
// std::out_of_range: a programming error, as for any list.
#include "engine/render/Renderer.h"
#include "engine/render/SplinePoint.h"

#include <vector>

namespace tf {

class SplineSprite : public Renderer {
 public:
  int pointCount() const { return static_cast<int>(points_.size()); }
  Vec3 getPosition(int i) const { return at(i).position; }
  void setPosition(int i, Vec3 p) { at(i).position = p; }
  void insertPoint(int i, Vec3 p);  // i == pointCount() appends
  void removePoint(int i);
  void clear() { points_.clear(); }
  Vec3 getLeftTangent(int i) const { return at(i).leftTangent; }
  Vec3 getRightTangent(int i) const { return at(i).rightTangent; }
  void setTangents(int i, Vec3 left, Vec3 right);

  float width() const { return width_; }
  void setWidth(float w) { width_ = w; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }

  // The centre line as drawn, in world units: straight segments as their two ends, curved
  // ones sampled.
  std::vector<Vec2> sampledLine() const;

  void draw(RenderList& list) const override;
  void reflect(Reflector& r) override;

 private:
  SplinePoint& at(int i);
  const SplinePoint& at(int i) const;

  std::vector<SplinePoint> points_;
  float width_ = 1;
  Color color_;
  int samplesPerSegment_ = 8;
};

}  // namespace tf
