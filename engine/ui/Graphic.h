#pragma once
// Base of the widgets that draw and catch touches (images, texts). The drawn colour is the
// widget's colour times a state tint that a button sets on its target graphic.
#include "engine/math/Color.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Component.h"

namespace tf {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  Color stateTint() const { return stateTint_; }
  void setStateTint(Color c) { stateTint_ = c; }
  Color drawColor() const { return color_ * stateTint_; }

  RectTransform* rectTransform() const;
  virtual void draw(RenderList& list, const Canvas& canvas) const = 0;

  void reflect(Reflector& r) override;  // subclasses call this first
  void awake() override;                // gives the object a RectTransform if it has none

 private:
  Color color_;
  bool raycastTarget_ = true;
  Color stateTint_;
};

}  // namespace tf
