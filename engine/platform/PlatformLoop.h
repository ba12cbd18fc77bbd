#pragma once
// The game on a desktop: one engine in a window with the device's sound and the window's
// input. Each frame pumps the window's events (close → quit, focus lost or minimised →
// application pause, F3 → debug overlay), runs one engine frame of the real time since the
// previous frame, and presents. Pacing comes from vsync unless it is switched off; the
// simulation only ever sees the frame times, so its fixed steps keep game time at any rate.
#include "engine/platform/DebugOverlay.h"
#include "engine/render/sdl/GlyphCache.h"
#include "engine/render/sdl/SdlWindow.h"

#include <functional>
#include <memory>
#include <optional>

namespace tf {

class Engine;
class SdlAudioDevice;
class SdlInputSource;
class SdlRenderBackend;

struct PlatformSettings {
  WindowSettings window;
  FontFace font;
  int frames = 0;  // stop after this many frames; 0 runs until the window closes
};

class PlatformLoop {
 public:
  using Clock = std::function<double()>;  // seconds on a steady clock

  // Null, logged, when no window can be made. Sound stays silent without an audio device.
  static std::unique_ptr<PlatformLoop> open(Engine& engine, const PlatformSettings& settings);
  ~PlatformLoop();
  PlatformLoop(const PlatformLoop&) = delete;
  PlatformLoop& operator=(const PlatformLoop&) = delete;

  void setClock(Clock clock) { clock_ = std::move(clock); }
  // Runs frames until the window closes, the game quits or the frame limit; returns how many ran.
  int run();
  bool frame();  // one frame; false once the loop should end

  DebugOverlay& overlay() { return overlay_; }
  SdlWindow& window() { return *window_; }

 private:
  PlatformLoop(Engine& engine, const PlatformSettings& settings, std::unique_ptr<SdlWindow> window);

  Engine& engine_;
  PlatformSettings settings_;
  std::unique_ptr<SdlWindow> window_;
  std::shared_ptr<SdlRenderBackend> backend_;
  std::shared_ptr<SdlInputSource> input_;
  std::unique_ptr<SdlAudioDevice> audio_;
  DebugOverlay overlay_;
  Clock clock_;
  std::optional<double> last_;  // clock reading at the previous frame
  int frames_ = 0;
};

}  // namespace tf
