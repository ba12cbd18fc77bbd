#pragma once
// A colour ramp over 0..1 with its colour keys and alpha keys kept apart, so the game can
// recolour a gradient and keep its fade. Between keys the values blend linearly; outside
// them they hold the nearest key. No colour keys means white, no alpha keys opaque.
#include "engine/math/Color.h"
#include "engine/reflect/Reflector.h"

#include <vector>

namespace tf {

struct GradientColorKey {
  Color color;
  float time = 0;
  void reflect(Reflector& r) {
    r.field("color", color);
    r.field("time", time);
  }
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  void reflect(Reflector& r) {
    r.field("alpha", alpha);
    r.field("time", time);
  }
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
      : colorKeys_(std::move(colors)), alphaKeys_(std::move(alphas)) {}
  // From one colour to another, alpha included.
  static Gradient between(Color from, Color to);

  Color evaluate(float t) const;
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  void setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

  void reflect(Reflector& r) {
    r.records("colorKeys", colorKeys_);
    r.records("alphaKeys", alphaKeys_);
  }

 private:
  std::vector<GradientColorKey> colorKeys_;  // any order: evaluation does not assume sorted keys
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace tf
