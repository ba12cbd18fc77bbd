#pragma once
// A text in the widget's rectangle; the backend lays out and rasterises it, wrapping it to the
// width. The font size is in canvas units and scales with the canvas and the widget. A text too
// big for its rectangle (a long translation) is drawn smaller, down to the least font size.
#include "engine/render/DrawItem.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace tf {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float s) { fontSize_ = s; }
  float minFontSize() const { return minFontSize_ > 0 ? minFontSize_ : fontSize_ * kLeastShare; }
  void setMinFontSize(float s) { minFontSize_ = s; }
  TextAlignment alignment() const;  // upper-left when the asset names none we know
  void setAlignment(TextAlignment a);

  // What the backend is asked to draw, in screen pixels; none for an empty text or a widget
  // scaled to nothing.
  std::optional<TextDraw> layout() const;
  void draw(RenderList& list, const Canvas& canvas) const override;
  void reflect(Reflector& r) override;
  void awake() override;

 private:
  std::string text_;
  static constexpr float kLeastShare = 0.5f;  // the least font size unless the asset sets one
  float fontSize_ = 14;
  float minFontSize_ = 0;
  std::string alignment_ = "upper-left";
};

}  // namespace tf
