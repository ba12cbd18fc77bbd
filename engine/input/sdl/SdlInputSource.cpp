/*
 * Sorts SDL events into queues that the engine drains later. pumpEvents polls SDL until nothing is
 * left and handle files each event: mouse and finger changes into pending_, gesture keys into
 * keys_, and wheel turns, back presses and text edits into desktop_, while window matters go
 * straight into the returned WindowEvents. poll and pollDesktop then hand the stored input over,
 * so pumping has to come first for input to arrive in the same frame. typing_, set by textInput,
 * decides whether a key press edits text or starts a gesture.
 */
#include "engine/input/sdl/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <initializer_list>

namespace tf {
namespace {

// Scancodes name places on the keyboard, not letters, so the A, D, S and W keys stay in the same
// spots under another layout.
std::optional<KeyGestures::Key> gestureKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return KeyGestures::Key::Left;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return KeyGestures::Key::Right;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return KeyGestures::Key::Dash;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return KeyGestures::Key::Roll;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_SPACE: return KeyGestures::Key::Jump;
    default: return std::nullopt;
  }
}

constexpr SDL_Scancode kOverlayKey = SDL_SCANCODE_F3;

bool isBackKey(SDL_Scancode code) { return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK; }

std::optional<TextEdit::Kind> editKind(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_BACKSPACE: return TextEdit::Kind::Backspace;
    case SDL_SCANCODE_DELETE: return TextEdit::Kind::Delete;
    case SDL_SCANCODE_LEFT: return TextEdit::Kind::Left;
    case SDL_SCANCODE_RIGHT: return TextEdit::Kind::Right;
    case SDL_SCANCODE_HOME: return TextEdit::Kind::Home;
    case SDL_SCANCODE_END: return TextEdit::Kind::End;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER: return TextEdit::Kind::Submit;
    default: return std::nullopt;
  }
}

// Each KMOD mask used here joins the left and right modifier, so either side counts. KMOD_GUI is
// the Command key on a Mac.
bool isPaste(const SDL_Keysym& k) {
  const bool command = (k.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  return (command && k.scancode == SDL_SCANCODE_V) || ((k.mod & KMOD_SHIFT) && k.scancode == SDL_SCANCODE_INSERT) ||
         k.scancode == SDL_SCANCODE_PASTE;
}

}  // namespace

SdlInputSource::SdlInputSource(SDL_Window* window) : window_(window) { SDL_StopTextInput(); }

WindowEvents SdlInputSource::pumpEvents() {
  WindowEvents out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, out);
  return out;
}

void SdlInputSource::handle(const SDL_Event& e, WindowEvents& out) {
  switch (e.type) {
    case SDL_QUIT: out.quit = true; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
        // A focus event says nothing about minimising, nor the other way round, so each case
        // passes the flag it does not know on as it stands.
        case SDL_WINDOWEVENT_FOCUS_LOST: setPaused(false, minimised_, out); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setPaused(true, minimised_, out); break;
        case SDL_WINDOWEVENT_MINIMIZED: setPaused(focused_, true, out); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setPaused(focused_, false, out); break;
        default: break;
      }
      break;
    case SDL_TEXTINPUT:
      // Letters come from this event and not from key codes, because SDL has already applied the
      // keyboard layout and any input method to them.
      if (typing_) desktop_.typing.push_back({TextEdit::Kind::Insert, e.text.text});
      break;
    case SDL_KEYDOWN:
      // Must stay above the repeat check. Everything below that check reacts once per physical
      // press, so holding the overlay key does not set its flag again and again.
      if (typing_) editKey(e);
      if (e.key.repeat) break;
      if (e.key.keysym.scancode == kOverlayKey) out.toggleOverlay = true;
      if (isBackKey(e.key.keysym.scancode)) desktop_.back = true;
      // Only the gestures are shut out while typing; the overlay and back keys above still work in
      // a text field.
      if (auto k = gestureKey(e.key.keysym.scancode); k && !typing_) keys_.press(*k);
      break;
    case SDL_KEYUP:
      // Not tied to typing_, so that a key pressed before a text field opened is still let go when
      // it comes up.
      if (auto k = gestureKey(e.key.keysym.scancode)) keys_.release(*k);
      break;
    // A touch screen also sends mouse events for its fingers; those come as fingers below.
    case SDL_MOUSEBUTTONDOWN:
      // mouseDown_ pairs Began with Ended: a second press during a drag is ignored here, and a
      // button-up without its press is ignored below.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
      mouseDown_ = true;
      mouseAt_ = windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      push(kMouseFinger, TouchPhase::Began, mouseAt_);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Updated with the button up as well, since a wheel turn carries no position of its own here
      // and takes mouseAt_.
      mouseAt_ = windowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      if (mouseDown_) push(kMouseFinger, TouchPhase::Moved, mouseAt_);
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // As reported, so that a desktop's natural-scrolling setting holds here too.
      const float turn = e.wheel.preciseY - e.wheel.preciseX;
      // Both ways at once: a sideways carousel takes the x, an upright list the y.
      if (turn != 0) desktop_.wheel.push_back({mouseAt_, {turn * kWheelNotch, -turn * kWheelNotch}});
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      push(kMouseFinger, TouchPhase::Ended,
           windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
      push(fingerId(e.tfinger.touchId, e.tfinger.fingerId), TouchPhase::Began,
           normalisedToPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      push(fingerId(e.tfinger.touchId, e.tfinger.fingerId), TouchPhase::Moved,
           normalisedToPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      push(fingerId(e.tfinger.touchId, e.tfinger.fingerId), TouchPhase::Ended,
           normalisedToPixels(e.tfinger.x, e.tfinger.y));
      // Comes after the push, which still looks the id up. Released earlier, the finger would be
      // registered anew by that lookup, and its entry would stay behind.
      releaseFinger(e.tfinger.touchId, e.tfinger.fingerId);
      break;
    default: break;
  }
}

// Held keys repeat, so that a held backspace keeps deleting.
void SdlInputSource::editKey(const SDL_Event& e) {
  if (isPaste(e.key.keysym)) {
    // SDL allocates this buffer and the caller has to free it. An empty clipboard or a failed read
    // arrives as an empty string, which adds no edit but is freed all the same.
    if (char* clip = SDL_GetClipboardText()) {
      if (*clip) desktop_.typing.push_back({TextEdit::Kind::Insert, clip});
      SDL_free(clip);
    }
    return;
  }
  // Keys without an edit of their own, such as letters, add nothing here; their text arrives
  // through SDL_TEXTINPUT.
  if (auto kind = editKind(e.key.keysym.scancode)) desktop_.typing.push_back({*kind, {}});
}

// With an area, typing starts and SDL learns where the field is, so that an input method can place
// its window beside it. Without one, key presses go back to the gestures.
void SdlInputSource::textInput(std::optional<TextInputArea> area) {
  typing_ = area.has_value();
  if (!area) {
    SDL_StopTextInput();
    return;
  }
  // A walk held when the field took the keyboard would not hear its key come up.
  for (auto k : {KeyGestures::Key::Left, KeyGestures::Key::Right, KeyGestures::Key::Dash}) keys_.release(k);
  int pw = 0, ph = 0, w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &w, &h);
  // The way back from windowToPixels: from pixels with a bottom-left origin to window points with
  // a top-left one, where the rectangle starts at the field's top edge. In a window 1600 pixels
  // and 800 points high, sy is 0.5, and a field at y 100 with height 60 starts at (1600 - 100 -
  // 60) * 0.5 = 720. A zero pixel size falls back to a scale of 1.
  const float sx = pw > 0 ? static_cast<float>(w) / pw : 1, sy = ph > 0 ? static_cast<float>(h) / ph : 1;
  SDL_Rect r{static_cast<int>(area->position.x * sx),
             static_cast<int>((static_cast<float>(ph) - area->position.y - area->size.y) * sy),
             static_cast<int>(area->size.x * sx), static_cast<int>(area->size.y * sy)};
  SDL_SetTextInputRect(&r);
  SDL_StartTextInput();
}

// Paused means unfocused or minimised, and out.pause is set only when that combined state flips.
// Losing focus and then being minimised reports true once; false follows only when the window has
// both its focus and its size back.
void SdlInputSource::setPaused(bool focused, bool minimised, WindowEvents& out) {
  const bool was = !focused_ || minimised_;
  focused_ = focused;
  minimised_ = minimised;
  const bool now = !focused_ || minimised_;
  if (now != was) out.pause = now;
}

void SdlInputSource::poll(double now, std::vector<TouchEvent>& out) {
  // push stores a time of 0, so each touch gets its real time here, and those gathered since the
  // last poll share one. The keyboard's touches are appended after them.
  for (TouchEvent& e : pending_) {
    e.time = now;
    out.push_back(e);
  }
  pending_.clear();
  keys_.poll(now, screenSize().value_or(Vec2{}), out);
}

// Adds to what out already holds instead of replacing it, then resets desktop_ so that each edit,
// wheel turn and back press is delivered once.
void SdlInputSource::pollDesktop(DesktopInput& out) {
  out.wheel.insert(out.wheel.end(), desktop_.wheel.begin(), desktop_.wheel.end());
  out.back = out.back || desktop_.back;
  out.typing.insert(out.typing.end(), desktop_.typing.begin(), desktop_.typing.end());
  desktop_ = {};
}

std::optional<Vec2> SdlInputSource::screenSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  if (w <= 0 || h <= 0) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlInputSource::windowToPixels(float x, float y) const {
  int pw = 0, ph = 0, w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &w, &h);
  // On a high-density display a window point covers several pixels.
  const float sx = w > 0 ? static_cast<float>(pw) / w : 1, sy = h > 0 ? static_cast<float>(ph) / h : 1;
  // SDL counts y downward, so it is flipped: with 1600 pixels over 800 points, a y of 100 becomes
  // 1600 - 200 = 1400.
  return {x * sx, static_cast<float>(ph) - y * sy};
}

Vec2 SdlInputSource::normalisedToPixels(float x, float y) const {
  const Vec2 s = screenSize().value_or(Vec2{});
  // SDL reports fingers as fractions of the window with y downward, so y 0.25 in a window 1600
  // pixels high becomes 1200.
  return {x * s.x, (1 - y) * s.y};
}

// Finds the small id of a finger or gives it one, whatever the phase of the event. The key is the
// pair, since two touch devices may use the same finger number. With ids 1 and 3 taken, a new
// finger gets 2; releaseFinger makes an id free again.
int SdlInputSource::fingerId(std::int64_t touch, std::int64_t finger) {
  for (const FingerKey& f : fingers_)
    if (f.touch == touch && f.finger == finger) return f.id;
  // The lowest free id from 1: a phone's fingers count up from there, the mouse is 0.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const FingerKey& f) { return f.id == id; })) ++id;
  fingers_.push_back({touch, finger, id});
  return id;
}

void SdlInputSource::releaseFinger(std::int64_t touch, std::int64_t finger) {
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [&](const FingerKey& f) { return f.touch == touch && f.finger == finger; }),
                 fingers_.end());
}

}  // namespace tf
