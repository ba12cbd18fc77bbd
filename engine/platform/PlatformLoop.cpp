/*
 * Ties an engine to a window, its input and an optional audio device, and drives it frame by
 * frame. Construction installs the backend, input source and mixer in the engine, and destruction
 * replaces them. A frame goes from events to the quit check, then timing, the engine and the
 * present.
 */
#include "engine/platform/PlatformLoop.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentMixer.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/SdlRenderBackend.h"

#include <chrono>

namespace tf {
namespace {
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

std::unique_ptr<PlatformLoop> PlatformLoop::open(Engine& engine, const PlatformSettings& settings) {
  auto window = SdlWindow::open(settings.window);
  if (!window) return nullptr;
  return std::unique_ptr<PlatformLoop>(new PlatformLoop(engine, settings, std::move(window)));
}

// Members are built in declaration order, so window_ exists before the backend and input that
// borrow its handles, and goes after the loop's own references to them.
PlatformLoop::PlatformLoop(Engine& engine, const PlatformSettings& settings, std::unique_ptr<SdlWindow> window)
    : engine_(engine),
      settings_(settings),
      window_(std::move(window)),
      backend_(std::make_shared<SdlRenderBackend>(window_->renderer(), engine.config().assetRoot, settings.font)),
      input_(std::make_shared<SdlInputSource>(window_->window())),
      audio_(SdlAudioDevice::open()),
      overlay_(engine),
      clock_(&steadySeconds) {
  RenderSystem::of(engine_).setBackend(backend_);
  Input::of(engine_).setSource(input_);
  if (audio_) AudioSystem::of(engine_).setMixer(audio_->mixer());
}

PlatformLoop::~PlatformLoop() {
  // The engine may outlive the window: hand it back its headless parts before they go.
  RenderSystem::of(engine_).setBackend(nullptr);
  Input::of(engine_).setSource(nullptr);
  if (audio_) AudioSystem::of(engine_).setMixer(std::make_shared<SilentMixer>());
}

int PlatformLoop::run() {
  while (frame()) {
  }
  return frames_;
}

bool PlatformLoop::frame() {
  const WindowEvents events = input_->pumpEvents();
  if (events.pause) engine_.pause(*events.pause);
  if (events.toggleOverlay) overlay_.toggle();
  if (events.quit) engine_.quit();
  // Checked before the engine frame, so a quit from the window or from the previous frame ends the
  // loop without another frame counted.
  if (engine_.quitRequested()) return false;

  const double now = clock_();
  // The first frame has no previous one to measure from.
  const double dt = last_ ? now - *last_ : engine_.config().frameTime;
  last_ = now;
  engine_.frame(static_cast<float>(dt));
  window_->present();
  ++frames_;
  // With a limit of 3 the third frame still runs and is counted, then returns false, so run
  // returns 3.
  return settings_.frames <= 0 || frames_ < settings_.frames;
}

}  // namespace tf
