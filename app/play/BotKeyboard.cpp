/*
 * Queues typing as single edits and releases one per call while a field is shown.
 */
#include "app/play/BotKeyboard.h"

namespace tf::app {

void BotKeyboard::type(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    // Bytes of the form 10xxxxxx continue a character, so a two-byte letter stays one key instead
    // of being split into invalid halves.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    keys_.push_back({TextEdit::Kind::Insert, text.substr(i, n)});
    i += n;
  }
}

void BotKeyboard::erase(int times) {
  for (int i = 0; i < times; ++i) keys_.push_back({TextEdit::Kind::Backspace, {}});
}

void BotKeyboard::shown(std::optional<TextInputArea> area) {
  shown_ = area.has_value();
  if (!shown_) keys_.clear();
}

void BotKeyboard::deliver(DesktopInput& out) {
  if (!shown_ || keys_.empty()) return;
  out.typing.push_back(std::move(keys_.front()));
  keys_.pop_front();
}

}  // namespace tf::app
