#pragma once
// A fading ribbon behind a moving object: it records where the object was (at least
// minVertexDistance apart) and forgets points older than `time` seconds. Colour and width run
// from start at the object to end at the oldest point.
#include "engine/math/Vec2.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace tf {

class TrailRenderer : public Renderer {
 public:
  struct Point {
    Vec2 position;
    double time;
  };

  float lifetime() const { return time_; }  // seconds a point lasts: the asset's "time"
  void setLifetime(float seconds) { time_ = seconds; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void setColors(Color start, Color end) {
    startColor_ = start;
    endColor_ = end;
  }
  void setWidths(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  bool emitting() const { return emitting_; }
  void setEmitting(bool on) { emitting_ = on; }
  void clear() { points_.clear(); }
  const std::vector<Point>& points() const { return points_; }  // oldest first

  void advanceFrame(float dt) override;
  void draw(RenderList& list) const override;
  void reflect(Reflector& r) override;
  void onEnable() override;

 private:
  double now() const;

  float time_ = 5;
  Color startColor_{1, 1, 1, 1}, endColor_{1, 1, 1, 0};
  float startWidth_ = 0.1f, endWidth_ = 0;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  std::vector<Point> points_;
};

}  // namespace tf
