#pragma once
// A bar showing a value between its minimum and maximum: the fill rectangle's right anchor
// follows the value, so the fill covers that share of its parent's width.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class RectTransform;

class Slider : public Component {
 public:
  float value() const { return value_; }
  void setValue(float v);  // clamped to the range
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void setRange(float min, float max);
  float normalizedValue() const;
  RectTransform* fillRect() const;
  void setFillRect(RectTransform* fill);

  void reflect(Reflector& r) override;
  void onEnable() override;

 private:
  void updateFill();

  float value_ = 0, minValue_ = 0, maxValue_ = 1;
  Ref<RectTransform> fillRect_;
};

}  // namespace tf
