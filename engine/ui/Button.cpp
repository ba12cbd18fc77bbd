/*
 * Turns the interactable, pressed and selected flags into one tint, and runs the click actions.
 * The setters and event handlers change their state first and then call refresh(), which picks the
 * colour; click() serves both pointer taps and direct calls.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/Reflector.h"
#include "engine/ui/Graphic.h"

namespace tf {

// The fields are handed over past the setters, so no refresh() happens here; onEnable() applies
// the tint.
void Button::reflect(Reflector& r) {
  r.field("interactable", interactable_);
  r.field("normalColor", normalColor_);
  r.field("highlightedColor", highlightedColor_);
  r.field("disabledColor", disabledColor_);
  r.field("targetGraphic", targetGraphic_);
  r.records("onClick", onClick_);
}

Graphic* Button::targetGraphic() const { return targetGraphic_ ? targetGraphic_.get() : getComponent<Graphic>(); }

void Button::setInteractable(bool on) {
  interactable_ = on;
  refresh();
}

void Button::setNormalColor(Color c) {
  normalColor_ = c;
  refresh();
}

void Button::setHighlightedColor(Color c) {
  highlightedColor_ = c;
  refresh();
}

void Button::refresh() {
  Graphic* g = targetGraphic();
  if (!g) return;
  // Disabled wins over pressed and selected.
  g->setStateTint(!interactable_ ? disabledColor_ : (pressed_ || selected_) ? highlightedColor_ : normalColor_);
}

void Button::click() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  const std::string caller = "button \"" + gameObject().name() + "\"";
  for (const OperationBinding& b : onClick_) b.invoke(caller);
  for (const auto& fn : listeners_) fn();
}

void Button::onPointerDown(const PointerEvent&) {
  pressed_ = true;
  refresh();
}

void Button::onPointerUp(const PointerEvent&) {
  pressed_ = false;
  refresh();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::onSelect() {
  selected_ = true;
  refresh();
}

void Button::onDeselect() {
  selected_ = false;
  refresh();
}

void Button::onEnable() { refresh(); }

void Button::onDisable() {
  // A press does not survive disabling, so it cannot leave the button highlighted when enabled
  // again; selected_ is kept.
  pressed_ = false;
  refresh();
}

}  // namespace tf
