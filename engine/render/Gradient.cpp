/*
 * Evaluates a gradient by finding the keys around t, separately for colour and alpha, and blending
 * each pair. Keys are scanned in full, so their order does not matter.
 */
#include "engine/render/Gradient.h"

namespace tf {
namespace {

// The keys on either side of t (the same key twice at the ends), and how far t is between.
template <class Key> float bracket(const std::vector<Key>& keys, float t, const Key*& lo, const Key*& hi) {
  // Needs at least one key, or both pointers stay null. Of two keys at 0.5, values below blend
  // towards the first listed and values from 0.5 start at the last, giving a hard step.
  lo = hi = nullptr;
  for (const Key& k : keys) {
    if (k.time <= t && (!lo || k.time >= lo->time)) lo = &k;
    if (k.time >= t && (!hi || k.time < hi->time)) hi = &k;
  }
  if (!lo) lo = hi;
  if (!hi) hi = lo;
  return hi->time > lo->time ? (t - lo->time) / (hi->time - lo->time) : 0.0f;
}

}  // namespace

Gradient Gradient::between(Color from, Color to) { return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}); }

void Gradient::setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  colorKeys_ = std::move(colors);
  alphaKeys_ = std::move(alphas);
}

Color Gradient::evaluate(float t) const {
  Color out{1, 1, 1, 1};
  if (!colorKeys_.empty()) {
    const GradientColorKey *lo, *hi;
    const float f = bracket(colorKeys_, t, lo, hi);
    out = Color::lerp(lo->color, hi->color, f);
  }
  // Alpha stored in colour keys is discarded; only alpha keys set it.
  out.a = 1;
  if (!alphaKeys_.empty()) {
    const GradientAlphaKey *lo, *hi;
    const float f = bracket(alphaKeys_, t, lo, hi);
    out.a = lo->alpha + (hi->alpha - lo->alpha) * f;
  }
  return out;
}

}  // namespace tf
