#pragma once
// A tappable widget. Its target graphic (the graphic on its own object unless set) is tinted
// with the normal colour, the highlighted one while pressed or selected, or the disabled one
// when not interactable. A tap runs the prefab's bindings in order, then code listeners.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace tf {

class Graphic;

class Button : public Component, public PointerHandler, public Selectable {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  Color normalColor() const { return normalColor_; }
  void setNormalColor(Color c);
  Color highlightedColor() const { return highlightedColor_; }
  void setHighlightedColor(Color c);
  Color disabledColor() const { return disabledColor_; }
  Graphic* targetGraphic() const;
  const std::vector<OperationBinding>& onClick() const { return onClick_; }
  void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }

  void click();  // what a tap does, when interactable

  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onPointerClick(const PointerEvent&) override;
  bool canBeSelected() const override { return interactable_ && isActiveAndEnabled(); }
  void onSelect() override;
  void onDeselect() override;

  void reflect(Reflector& r) override;
  void onEnable() override;
  void onDisable() override;

 private:
  void refresh();

  bool interactable_ = true;
  Color normalColor_{1, 1, 1, 1};
  Color highlightedColor_{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<Graphic> targetGraphic_;
  std::vector<OperationBinding> onClick_;
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false, selected_ = false;
};

}  // namespace tf
