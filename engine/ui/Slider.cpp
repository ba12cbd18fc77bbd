/*
 * Holds a bar's value and mirrors it in the right anchor of the fill rectangle. setRange, onEnable
 * and finger input all go through setValue, which clamps and then moves the fill. Only
 * setFromFinger notifies, so a listener that calls setValue does not start another round.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/RectTransform.h"

namespace tf {

void Slider::reflect(Reflector& r) {
  r.field("value", value_);
  r.field("minValue", minValue_);
  r.field("maxValue", maxValue_);
  r.field("fillRect", fillRect_);
  r.field("interactable", interactable_);
  r.records("onValueChanged", onValueChanged_);
}

RectTransform* Slider::fillRect() const { return fillRect_.get(); }

void Slider::setFillRect(RectTransform* fill) {
  fillRect_ = fill;
  updateFill();
}

void Slider::setValue(float v) {
  // A range with its minimum above its maximum cannot clamp, so the value is then stored as given.
  value_ = minValue_ <= maxValue_ ? mathf::clamp(v, minValue_, maxValue_) : v;
  updateFill();
}

void Slider::setRange(float min, float max) {
  minValue_ = min;
  maxValue_ = max;
  setValue(value_);
}

float Slider::normalizedValue() const {
  // With a range of 10 to 30, a value of 15 gives 0.25. An empty or reversed range gives 0 instead
  // of a division by zero.
  return maxValue_ > minValue_ ? mathf::clamp01((value_ - minValue_) / (maxValue_ - minValue_)) : 0.0f;
}

// Reflection binds the fields directly, past the clamp, so the value is clamped and the fill
// placed here.
void Slider::onEnable() { setValue(value_); }

void Slider::updateFill() {
  if (!fillRect_) return;
  fillRect_->setAnchors({0, fillRect_->anchorMin().y}, {normalizedValue(), fillRect_->anchorMax().y});
}

}  // namespace tf

namespace tf {

void Slider::onPointerDown(const PointerEvent& event) { setFromFinger(event); }
void Slider::onDrag(const PointerEvent& event) { setFromFinger(event); }

// Across the slider's own rectangle, its left edge the minimum and its right edge the maximum.
void Slider::setFromFinger(const PointerEvent& event) {
  const RectTransform* rt = getComponent<RectTransform>();
  if (!interactable_ || !isActiveAndEnabled() || !rt) return;
  const Rect bar = rt->screenRect();
  if (bar.width <= 0) return;
  const float before = value_;
  // With the bar at x 100 and 200 wide, a finger at 150 is a quarter across, which in a range of 0
  // to 10 sets 2.5.
  setValue(minValue_ + mathf::clamp01((event.position.x - bar.x) / bar.width) * (maxValue_ - minValue_));
  // A drag held beyond an end keeps clamping to the same value and must not notify again.
  if (value_ == before) return;
  const std::string caller = "slider \"" + gameObject().name() + "\"";
  // Taken by value, so the argument written below does not alter the stored binding.
  for (OperationBinding b : onValueChanged_) {
    b.floatArgument = value_;
    b.invoke(caller);
  }
  for (const auto& fn : listeners_) fn(value_);
}

}  // namespace tf
