#pragma once
// The game's window and its SDL renderer: resizable, vsync unless switched off, a hardware
// renderer where there is one and the software renderer otherwise.
#include "engine/math/Vec2.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace tf {

struct WindowSettings {
  std::string title;
  int width = 1280, height = 720;
  bool vsync = true;
};

class SdlWindow {
 public:
  // Whether SDL's video driver puts windows on a screen (not the dummy or offscreen drivers).
  static bool displayAvailable();
  // Null, logged, when no window can be made.
  static std::unique_ptr<SdlWindow> open(const WindowSettings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  Vec2 pixelSize() const;
  bool vsync() const { return vsync_; }
  void present();

 private:
  SdlWindow(SDL_Window* w, SDL_Renderer* r, bool vsync) : window_(w), renderer_(r), vsync_(vsync) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool vsync_;
};

}  // namespace tf
