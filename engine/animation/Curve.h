#pragma once
// Keyframes of one value over a clip, sampled by straight-line blending between neighbours and
// held flat before the first and after the last key.
#include <algorithm>
#include <vector>

namespace tf {

template <class V> class Curve {
 public:
  struct Key {
    float time;
    V value;
  };

  // Keys come in rising time order (the loader checks it).
  void add(float time, V value) { keys_.push_back({time, value}); }
  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }

  V sample(float t) const {
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    auto prev = next - 1;
    const float s = (t - prev->time) / (next->time - prev->time);
    return prev->value + (next->value - prev->value) * s;
  }

 private:
  std::vector<Key> keys_;
};

}  // namespace tf
