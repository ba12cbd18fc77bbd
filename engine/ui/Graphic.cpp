/*
 * Gives drawn widgets their shared reflected fields and a rectangle to fill; the state tint is
 * left out of reflection.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Reflector.h"
#include "engine/ui/RectTransform.h"

namespace tf {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

void Graphic::reflect(Reflector& r) {
  r.field("color", color_);
  r.field("raycastTarget", raycastTarget_);
}

void Graphic::awake() {
  if (!rectTransform()) gameObject().addComponent<RectTransform>();
}

}  // namespace tf
