#pragma once
// A label that takes its text from one cell of the language tables, as a scene sets it: the
// screens' fixed texts that no writer of their own covers.
#include "engine/reflect/Reflector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace tf {

struct LabelCell {
  Ref<Text> label;
  int row = 0;
  int column = 1;  // 1-6: Ingame1..Ingame6

  void reflect(Reflector& r) {
    r.field("label", label);
    r.field("row", row);
    r.field("column", column);
  }
};

}  // namespace tf
