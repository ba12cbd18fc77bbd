/*
 * Edits one line of UTF-8 text at a caret counted in characters, while the string itself is
 * indexed in bytes. Text from outside passes through characters, which cleans it, and offsetOf
 * turns a caret position into a byte offset. Selection drives the focus: onSelect and onDeselect
 * set the flag and request or release text input, and update feeds the frame's edits to apply only
 * while focused. Edits store the new text first, then tell the change listeners, then refresh the
 * widgets.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstddef>

namespace tf {
namespace {

// The byte length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one
// (bad lead or continuation bytes, overlong forms, surrogates, beyond U+10FFFF).
std::size_t sequenceLength(const std::string& s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t n = 0;
  unsigned cp = 0;
  if (lead < 0x80) return 1;
  // Leads 0xC0 and 0xC1 could only begin overlong forms, so the two-byte range starts at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the string is invalid, and the loop below must not read past
  // it.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 80 A2 goes from 0x2 to 0x80 to 0x2022.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// The characters of s as separate strings, dropping invalid bytes and control characters: a
// paste or a keyboard may bring anything, the field keeps one clean line.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = sequenceLength(s, i);
    if (n == 0) {
      // Skips a single byte, so a valid character right after a bad one is still found.
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (n > 1 || (c >= 0x20 && c != 0x7F)) out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// The byte offset of character `index` in clean text.
std::size_t offsetOf(const std::string& clean, int index) {
  std::size_t i = 0;
  // Needs cleaned text: at an invalid byte the length is 0 and the offset would stop advancing. An
  // index past the end gives the size of the string.
  for (int k = 0; k < index && i < clean.size(); ++k) i += sequenceLength(clean, i);
  return i;
}

}  // namespace

void TextField::reflect(Reflector& r) {
  r.field("text", text_);
  r.field("maxLength", maxLength_);
  r.field("password", password_);
  r.field("interactable", interactable_);
  r.field("textComponent", textComponent_);
  r.field("placeholder", placeholder_);
  r.field("focusMark", focusMark_);
  r.records("onSubmit", onSubmit_);
}

void TextField::start() {
  setText(text_);  // as set in the prefab, cleaned
}

int TextField::length() const { return static_cast<int>(characters(text_).size()); }

void TextField::setText(const std::string& text) {
  std::vector<std::string> chars = characters(text);
  if (maxLength_ > 0 && static_cast<int>(chars.size()) > maxLength_) chars.resize(static_cast<std::size_t>(maxLength_));
  std::string clean;
  for (const std::string& c : chars) clean += c;
  const bool different = clean != text_;
  text_ = std::move(clean);
  caret_ = static_cast<int>(chars.size());
  // Listeners run once text and caret agree, and before the refresh, so the widgets show whatever
  // a listener sets in turn.
  if (different) changed();
  refresh();
}

void TextField::setMaxLength(int characters) {
  // A negative limit becomes 0, meaning none. The setText below cuts the present text to the new
  // limit and moves the caret to the end.
  maxLength_ = std::max(0, characters);
  setText(text_);
}

void TextField::setPassword(bool on) {
  password_ = on;
  refresh();
}

void TextField::setInteractable(bool on) {
  interactable_ = on;
  if (!on && focused_) EventSystem::of(engine()).clearSelection();
}

void TextField::setTextComponent(Text* text) {
  textComponent_ = text;
  refresh();
}

void TextField::setPlaceholder(GameObject* placeholder) {
  placeholder_ = placeholder;
  refresh();
}

void TextField::setFocusMark(GameObject* mark) {
  focusMark_ = mark;
  refresh();
}

void TextField::focus() {
  if (canBeSelected()) EventSystem::of(engine()).setSelection(&gameObject());
}

void TextField::onSelect() {
  focused_ = true;
  caret_ = length();
  TextInputArea area;
  if (const RectTransform* rt = getComponent<RectTransform>()) {
    const Rect r = rt->screenRect();
    area = {{r.x, r.y}, {r.width, r.height}};
  }
  Input::of(engine()).requestTextInput(area);
  refresh();
}

void TextField::onDeselect() {
  // onDisable may call this after the selection's own deselect, so a second call has to do
  // nothing.
  if (!focused_) return;
  focused_ = false;
  Input::of(engine()).requestTextInput(std::nullopt);
  refresh();
}

void TextField::onDisable() {
  // Clears the selection only if it is still this object, so that another widget's selection
  // survives. The direct onDeselect below then releases the focus in either case.
  if (focused_ && EventSystem::of(engine()).currentSelection() == &gameObject())
    EventSystem::of(engine()).clearSelection();
  onDeselect();
}

void TextField::update() {
  if (!focused_) return;
  // A copy: a submit may close the form, or move the focus, mid-way.
  const std::vector<TextEdit> typing = Input::of(engine()).desktop().typing;
  for (const TextEdit& e : typing) {
    // Once an edit has cost the field its focus, as a submit can, the rest of the frame's typing
    // is dropped.
    if (!focused_) break;
    apply(e);
  }
}

void TextField::apply(const TextEdit& edit) {
  const int n = length();
  switch (edit.kind) {
    case TextEdit::Kind::Insert: insert(edit.text); return;
    case TextEdit::Kind::Backspace:
      if (caret_ == 0) return;
      // Backspace is a delete one place to the left: in "abc" with the caret at 2 it moves to 1
      // and erases "b".
      --caret_;
      [[fallthrough]];
    case TextEdit::Kind::Delete: {
      // Nothing follows the caret, so the text stays as it is and change listeners are not called.
      if (caret_ >= n) break;
      const std::size_t from = offsetOf(text_, caret_);
      text_.erase(from, sequenceLength(text_, from));
      changed();
      break;
    }
    case TextEdit::Kind::Left: caret_ = std::max(0, caret_ - 1); break;
    case TextEdit::Kind::Right: caret_ = std::min(n, caret_ + 1); break;
    case TextEdit::Kind::Home: caret_ = 0; break;
    case TextEdit::Kind::End: caret_ = n; break;
    case TextEdit::Kind::Submit: {
      // Goes before the bindings and listeners, so a selection they make, such as the next field,
      // is not cleared afterwards.
      EventSystem::of(engine()).clearSelection();
      const std::string caller = "text field \"" + gameObject().name() + "\"";
      for (const OperationBinding& b : onSubmit_) b.invoke(caller);
      // Iterates over a copy, since a listener may add another and reallocate the list; the new
      // one first runs at the next submit.
      for (const auto& fn : std::vector(submitted_)) fn();
      return;
    }
  }
  refresh();
}

void TextField::insert(const std::string& typed) {
  std::vector<std::string> chars = characters(typed);
  // With a limit of 10 and 8 characters present, a paste of 5 has room for 2 and keeps its first
  // two. Without a limit the room is the whole paste.
  const int room = maxLength_ > 0 ? std::max(0, maxLength_ - length()) : static_cast<int>(chars.size());
  if (static_cast<int>(chars.size()) > room) chars.resize(static_cast<std::size_t>(room));
  if (chars.empty()) return;
  std::string add;
  for (const std::string& c : chars) add += c;
  // Uses the caret from before the insertion; it moves past the new characters only afterwards.
  text_.insert(offsetOf(text_, caret_), add);
  caret_ += static_cast<int>(chars.size());
  changed();
  refresh();
}

void TextField::changed() {
  for (const auto& fn : std::vector(changed_)) fn();
}

std::string TextField::shownText() const {
  std::string shown;
  if (password_)
    for (int i = length(); i > 0; --i) shown += kMaskDot;
  else
    shown = text_;
  if (focused_) {
    // The caret must become a byte offset in the string shown. Masked text has equal dots, 3 bytes
    // each in UTF-8, so caret 2 is byte 6; plain text has to be walked.
    const std::size_t at = password_ ? static_cast<std::size_t>(caret_) * std::char_traits<char>::length(kMaskDot)
                                     : offsetOf(text_, caret_);
    shown.insert(at, kCaretBar);
  }
  return shown;
}

void TextField::refresh() {
  if (textComponent_) textComponent_->setText(shownText());
  // Tests the stored text, because the shown one holds the caret bar while focused and is then
  // never empty.
  if (placeholder_) placeholder_->setActive(text_.empty() && !focused_);
  if (focusMark_) focusMark_->setActive(focused_);
}

}  // namespace tf
