/*
 * Turns a text widget's settings into a draw request in screen pixels. draw asks layout for the
 * request and adds a canvas item only when there is one. The alignment is stored by name and
 * parsed whenever it is asked for; awake merely logs an unknown name, and drawing goes on with the
 * fallback.
 */
#include "engine/ui/Text.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tf {

void Text::reflect(Reflector& r) {
  Graphic::reflect(r);
  r.field("text", text_);
  r.field("fontSize", fontSize_);
  r.field("minFontSize", minFontSize_);
  r.field("alignment", alignment_);
}

void Text::awake() {
  Graphic::awake();
  if (!parseTextAlignment(alignment_))
    log::error("text \"{}\": unknown alignment \"{}\"", gameObject().name(), alignment_);
}

TextAlignment Text::alignment() const { return parseTextAlignment(alignment_).value_or(TextAlignment::UpperLeft); }

void Text::setAlignment(TextAlignment a) { alignment_ = std::string(textAlignmentName(a)); }

std::optional<TextDraw> Text::layout() const {
  const RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return std::nullopt;
  const Rect px = rt->screenRect();
  const float localHeight = rt->rect().height;
  // A rectangle 50 units high that covers 100 pixels gives 2, so a 14-unit font is asked for at 28
  // pixels. A height of 0 gives 0, which ends in no draw.
  const float pixelsPerUnit = localHeight > 0 ? px.height / localHeight : 0;
  if (pixelsPerUnit <= 0) return std::nullopt;
  return TextDraw{text_, fontSize_ * pixelsPerUnit, drawColor(), px, alignment(), minFontSize() * pixelsPerUnit};
}

void Text::draw(RenderList& list, const Canvas& canvas) const {
  std::optional<TextDraw> t = layout();
  if (!t) return;
  canvas.addItem(list, gameObject()).text = std::move(*t);
}

}  // namespace tf
