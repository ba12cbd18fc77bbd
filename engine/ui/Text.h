#pragma once
// A line of text in the widget's rectangle; the backend lays out and rasterises it. The font
// size is in canvas units and scales with the canvas and the widget.
#include "engine/render/TextAlignment.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace tf {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float s) { fontSize_ = s; }
  TextAlignment alignment() const;  // upper-left when the asset names none we know
  void setAlignment(TextAlignment a);

  void draw(RenderList& list, const Canvas& canvas) const override;
  void reflect(Reflector& r) override;
  void awake() override;

 private:
  std::string text_;
  float fontSize_ = 14;
  std::string alignment_ = "upper-left";
};

}  // namespace tf
