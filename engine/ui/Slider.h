#pragma once
// A bar showing a value between its minimum and maximum: the fill rectangle's right anchor
// follows the value, so the fill covers that share of its parent's width. An interactable one
// is also set by the finger: a press or a drag puts the value where the finger is across the
// bar, and every change runs the prefab's onValueChanged bindings with the new value as their
// float argument, then code listeners. Display bars (the HUD's) are not interactable.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <vector>

namespace tf {

class RectTransform;

class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  float value() const { return value_; }
  void setValue(float v);  // clamped to the range; no notification, as a program sets it
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void setRange(float min, float max);
  float normalizedValue() const;
  RectTransform* fillRect() const;
  void setFillRect(RectTransform* fill);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  void addListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

  void reflect(Reflector& r) override;
  void onEnable() override;

 private:
  void updateFill();
  void setFromFinger(const PointerEvent& event);

  float value_ = 0, minValue_ = 0, maxValue_ = 1;
  Ref<RectTransform> fillRect_;
  bool interactable_ = false;
  std::vector<OperationBinding> onValueChanged_;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace tf
