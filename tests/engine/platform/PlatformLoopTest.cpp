#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentMixer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformLoop.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

namespace tf {
namespace {

// Counts what the platform tells the game.
class Recorder : public Component {
 public:
  int fixedSteps = 0;
  std::vector<bool> pauses;
  bool quit = false;
  void fixedUpdate() override { ++fixedSteps; }
  void onApplicationPause(bool paused) override { pauses.push_back(paused); }
  void onApplicationQuit() override { quit = true; }
};

// Sound through the dummy driver too, whatever the environment says.
const bool kDummyAudio = SDL_setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

PlatformSettings small(int frames = 0) {
  PlatformSettings s;
  s.window = {"test", 320, 200, false};
  s.frames = frames;
  return s;
}

void push(const SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&e)), 1) << SDL_GetError(); }

void pushWindow(SDL_Window* w, SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(w);
  e.window.event = what;
  push(e);
}

}  // namespace

// The dummy video driver gives real SDL windows with nothing on a screen.
TEST(PlatformLoop, GameTimeIsTheSameAtEveryFrameRate) {
  ASSERT_TRUE(kDummyAudio);
  for (int rate : {24, 30, 60, 144, 240}) {
    SCOPED_TRACE(testing::Message() << rate << " frames a second");
    Engine engine;
    registerRenderModule(engine);
    auto& rec = engine.scene().createGameObject("Recorder").addComponent<Recorder>();
    auto loop = PlatformLoop::open(engine, small(2 * rate + 1));
    ASSERT_TRUE(loop);
    // A clock that ticks 1/rate per frame, with a jitter that evens out.
    int tick = 0;
    loop->setClock([&] {
      const double t = (tick + (tick % 2 ? 0.3 : -0.3)) / rate;
      ++tick;
      return t;
    });
    EXPECT_EQ(loop->run(), 2 * rate + 1);
    // The first frame stands for one default frame; the rest measure 2 s between them.
    const double real = engine.config().frameTime + 2.0;
    EXPECT_NEAR(engine.time().unscaledTime(), real, 1e-4);
    EXPECT_NEAR(rec.fixedSteps, std::floor(real / 0.02), 1);
  }
}

TEST(PlatformLoop, WindowEventsPauseQuitAndToggleTheOverlay) {
  Engine engine;
  registerRenderModule(engine);
  auto& rec = engine.scene().createGameObject("Recorder").addComponent<Recorder>();
  auto loop = PlatformLoop::open(engine, small());
  ASSERT_TRUE(loop);
  SDL_Window* w = loop->window().window();
  ASSERT_TRUE(loop->frame());
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own opening events

  pushWindow(w, SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(loop->frame());
  pushWindow(w, SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(loop->frame());
  EXPECT_EQ(rec.pauses, (std::vector<bool>{true, false}));

  EXPECT_FALSE(loop->overlay().visible());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = SDL_GetWindowID(w);
  key.key.keysym.scancode = SDL_SCANCODE_F3;
  push(key);
  ASSERT_TRUE(loop->frame());
  EXPECT_TRUE(loop->overlay().visible());

  pushWindow(w, SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(loop->frame());
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(rec.quit);
}

TEST(PlatformLoop, DrivesTheEngineWithTheWindowAndGivesItBackHeadless) {
  Engine engine;
  registerRenderModule(engine);
  {
    auto loop = PlatformLoop::open(engine, small(3));
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->run(), 3);
    EXPECT_EQ(Input::of(engine).screenSize(), loop->window().pixelSize());
    EXPECT_EQ(loop->window().pixelSize(), (Vec2{320, 200}));
    EXPECT_NE(RenderSystem::of(engine).backend(), nullptr);
  }
  EXPECT_EQ(RenderSystem::of(engine).backend(), nullptr);
  EXPECT_NE(dynamic_cast<SilentMixer*>(&AudioSystem::of(engine).mixer()), nullptr);
  engine.frame();  // no window left to touch
}

TEST(SdlWindow, TheDummyDriverIsNoDisplay) {
  // tf_test runs every test on SDL's dummy video driver.
  EXPECT_FALSE(SdlWindow::displayAvailable());
}

}  // namespace tf
