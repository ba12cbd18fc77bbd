/*
 * Opens a window with its renderer and takes both down again, keeping SDL's video subsystem
 * running while the window lives. SDL counts the starts of a subsystem, so each successful start
 * is matched by one quit, on the failure paths too.
 */
#include "engine/render/sdl/SdlWindow.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <string_view>

namespace tf {

bool SdlWindow::displayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  // A string_view must not be built from null, so a missing driver becomes an empty name and
  // counts as no display.
  const std::string_view name = driver ? driver : "";
  const bool shows = !name.empty() && name != "dummy" && name != "offscreen" && SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shows;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowSettings& s) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error("window: no video: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Window* w = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    log::error("window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const Uint32 vsync = s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | vsync);
  if (!r) {
    log::error("window: no renderer: {}", SDL_GetError());
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  // Read back from the renderer instead of the settings, since a request for vsync may not be
  // honoured.
  const bool synced = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  log::info("window: {} on {}, renderer {}, vsync {}", s.title, SDL_GetCurrentVideoDriver(), info.name,
            synced ? "on" : "off");
  return std::unique_ptr<SdlWindow>(new SdlWindow(w, r, synced));
}

SdlWindow::~SdlWindow() {
  // Taken down in the reverse of the order they were made.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::pixelSize() const {
  int w = 0, h = 0;
  // Asks for the renderer's output, as on a high-DPI display it can have more pixels than the
  // window's nominal size.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::present() { SDL_RenderPresent(renderer_); }

}  // namespace tf
