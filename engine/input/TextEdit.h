#pragma once
// Typing, as the window hands it over while a text field holds the keyboard: text to insert
// (typed, composed by an input method or pasted, in UTF-8) and the editing keys. A phone's
// on-screen keyboard sends the same.
#include "engine/math/Vec2.h"

#include <string>

namespace tf {

struct TextEdit {
  enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit };
  Kind kind = Kind::Insert;
  std::string text;  // of an insert
};

// Where the field that wants typing sits, in screen pixels from the bottom left: a phone keeps
// it clear of its on-screen keyboard, an input method places its candidates by it.
struct TextInputArea {
  Vec2 position;  // lower-left corner
  Vec2 size;
};

}  // namespace tf
