#pragma once
// Touches from an SDL window: fingers of a touch screen, the mouse as finger 0 (left button
// down, drag, up) and the keyboard's stand-ins for the gestures (KeyGestures); the mouse wheel
// and Escape (or a phone's back button) as desktop input; while a text field holds the
// keyboard, typing, editing keys and pastes instead of the gestures. Positions are
// window pixels from the bottom left. The platform loop pumps the SDL events once a frame
// before the engine's frame; what concerns the window rather than fingers comes back to it.
#include "engine/input/InputSource.h"
#include "engine/input/sdl/KeyGestures.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace tf {

struct WindowEvents {
  bool quit = false;          // the window was closed
  std::optional<bool> pause;  // set when it changed: focus lost or minimised, or back again
  bool toggleOverlay = false;
};

class SdlInputSource final : public InputSource {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr float kWheelNotch = 60;  // pixels of drag per notch of the wheel

  // SDL sends typing from the start on a desktop; here only while a field asks for it.
  explicit SdlInputSource(SDL_Window* window);

  WindowEvents pumpEvents();
  // One event at a time, for pumpEvents and for tests that hand events in directly.
  void handle(const SDL_Event& e, WindowEvents& out);

  void poll(double now, std::vector<TouchEvent>& out) override;
  std::optional<Vec2> screenSize() const override;
  void pollDesktop(DesktopInput& out) override;
  void textInput(std::optional<TextInputArea> area) override;

 private:
  Vec2 windowToPixels(float x, float y) const;  // SDL window points, top-left origin
  Vec2 normalisedToPixels(float x, float y) const;
  int fingerId(std::int64_t touch, std::int64_t finger);
  void releaseFinger(std::int64_t touch, std::int64_t finger);
  void push(int finger, TouchPhase phase, Vec2 at) { pending_.push_back({0, finger, phase, at}); }
  void setPaused(bool focused, bool minimised, WindowEvents& out);
  void editKey(const SDL_Event& e);

  SDL_Window* window_;
  std::vector<TouchEvent> pending_;  // stamped with the poll's time
  KeyGestures keys_;
  DesktopInput desktop_;
  bool mouseDown_ = false;
  Vec2 mouseAt_;  // where the pointer was last seen, button down or not
  struct FingerKey {
    std::int64_t touch, finger;
    int id;
  };
  std::vector<FingerKey> fingers_;
  bool focused_ = true, minimised_ = false;
  bool typing_ = false;
};

}  // namespace tf
