/*
 * Hands made-up SDL events to an SdlInputSource and checks the touches, wheel turns, typing and
 * window requests that come out. Window requests return at once from handle, while touches and
 * desktop input wait for the next engine frame. The fixture's frame() runs the engine and then
 * lets a GestureReader read the same touches, so key and mouse tests can check the gesture and not
 * just the positions. SDL measures y from the top and Input from the bottom, which is why the
 * expected heights are turned over. WindowTyping extends the fixture with text and modifier keys.
 */
#include "GestureReader.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputSource.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace tf {
namespace {

// At this width the reader's walking zones meet at x = 200, 400 and 600.
constexpr int kWidth = 800, kHeight = 400;
// The reader's 0.2 s are about 12 of these frames, which is what the frame counts in the tests are
// measured against.
constexpr float kFrame = 1.0f / 60;

// A hidden window on SDL's dummy video driver, its input source feeding one engine.
class WindowInput : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("input", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    // The fixture keeps its own share of the source so that send can reach it without going
    // through SDL's queue.
    source_ = std::make_shared<SdlInputSource>(window_);
    Input::of(engine_).setSource(source_);
  }
  // GoogleTest calls this even when an assert in SetUp failed, so the window may be null.
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  WindowEvents send(const SDL_Event& e) {
    WindowEvents out;
    source_->handle(e, out);
    return out;
  }
  // SDL_Event is a union, so motion and button events must fill different members. The which value
  // tells a real mouse from the one SDL imitates for touch screens.
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    send(e);
  }
  // Positions are fractions of the window, from 0 to 1 with y downwards, unlike the mouse's
  // pixels.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    send(e);
  }
  WindowEvents key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return send(e);
  }
  WindowEvents window(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return send(e);
  }
  // The engine goes first, so the reader sees this frame's touches. Running engine_ directly would
  // leave the reader behind.
  const Input& frame() {
    engine_.frame(kFrame);
    reader_.read(Input::of(engine_), kFrame);
    return Input::of(engine_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  Engine engine_;
  SDL_Window* window_ = nullptr;
  std::shared_ptr<SdlInputSource> source_;
  // Gathers gestures for the whole test, so expectations list everything read so far.
  GestureReader reader_;
};

}  // namespace

TEST_F(WindowInput, ScreenIsTheWindowInPixels) {
  frame();
  EXPECT_EQ(Input::of(engine_).screenSize(), (Vec2{kWidth, kHeight}));
  // A resized window is a new screen from the next frame on; the keys' zones follow it.
  SDL_SetWindowSize(window_, 1000, 500);
  key(SDL_KEYDOWN, SDL_SCANCODE_D);
  const Input& in = frame();
  EXPECT_EQ(in.screenSize(), (Vec2{1000, 500}));
  ASSERT_EQ(in.touchCount(), 1);
  // 625 is the middle of the zone between half and three quarters of the new width, and 125 is a
  // quarter of the new height.
  EXPECT_EQ(in.getTouch(0).position, (Vec2{625, 125}));
}

TEST_F(WindowInput, MouseIsFingerZeroFromTheBottomLeft) {
  mouse(SDL_MOUSEMOTION, 10, 10);  // hovering is no finger
  EXPECT_EQ(frame().touchCount(), 0);

  mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  // This is the engine's own Input, so it shows later frames without being fetched again.
  const Input& in = frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).fingerId, 0);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.getTouch(0).position, (Vec2{100, kHeight - 50}));

  mouse(SDL_MOUSEMOTION, 130, 40);
  frame();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  // The pointer's y fell from 50 to 40, which is 10 upwards for Input.
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{30, 10}));

  mouse(SDL_MOUSEBUTTONUP, 130, 40);
  frame();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(frame().touchCount(), 0);
}

TEST_F(WindowInput, TouchScreenFingersCountFromOneAndIgnoreTheirMouseEcho) {
  finger(SDL_FINGERDOWN, 501, 0.25f, 0.25f);
  mouse(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_TOUCH_MOUSEID);  // SDL's echo of the same finger
  finger(SDL_FINGERDOWN, 502, 0.75f, 0.5f);
  const Input& in = frame();
  // Had the echo counted, there would be a third touch with finger id 0.
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.getTouch(0).fingerId, 1);
  // 0.25 * 800 = 200, and (1 - 0.25) * 400 = 300.
  EXPECT_EQ(in.getTouch(0).position, (Vec2{200, 300}));
  EXPECT_EQ(in.getTouch(1).fingerId, 2);
  EXPECT_EQ(in.getTouch(1).position, (Vec2{600, 200}));

  finger(SDL_FINGERUP, 501, 0.25f, 0.25f);
  // This frame reports the first finger's end, after which id 1 is free; the other finger keeps id
  // 2 throughout.
  frame();
  finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f);  // a new finger takes the free id
  frame();
  ASSERT_NE(in.findTouch(1), nullptr);
  EXPECT_EQ(in.findTouch(1)->phase, TouchPhase::Began);
  EXPECT_EQ(in.findTouch(2)->phase, TouchPhase::Stationary);
}

TEST_F(WindowInput, WindowEventsBecomePauseQuitAndOverlay) {
  // Lost focus and being minimised each hold the pause, and a value is given only when the
  // combined state changes. The game resumes once neither holds.
  EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_LOST).pause, true);
  EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED).pause, std::nullopt) << "already paused";
  EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_GAINED).pause, std::nullopt) << "still minimised";
  EXPECT_EQ(window(SDL_WINDOWEVENT_RESTORED).pause, false);
  EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED).pause, true);
  EXPECT_EQ(window(SDL_WINDOWEVENT_RESTORED).pause, false);
  EXPECT_TRUE(window(SDL_WINDOWEVENT_CLOSE).quit);
  EXPECT_TRUE(key(SDL_KEYDOWN, SDL_SCANCODE_F3).toggleOverlay);
  EXPECT_FALSE(key(SDL_KEYDOWN, SDL_SCANCODE_A).toggleOverlay);

  // Through SDL's own queue, as the platform loop reads it.
  SDL_Event q{};
  q.type = SDL_QUIT;
  // SDL_PushEvent returns 1 only when the event was really queued; 0 would mean a filter dropped
  // it.
  ASSERT_EQ(SDL_PushEvent(&q), 1);
  EXPECT_TRUE(source_->pumpEvents().quit);
}

TEST_F(WindowInput, WalkKeysHoldAFingerInTheWalkingZones) {
  // Keys stay down from one step to the next. Right pressed over A wins as the later key, and
  // letting it go returns to A, which is still held. A first press gets 20 frames because the
  // reader needs 0.2 s of stillness to see a walk; later steps only slide that finger, so 5 are
  // enough.
  struct Step {
    Uint32 type;
    SDL_Scancode key;
    int frames;
    int code;  // the walking code read after those frames
  } steps[] = {
      {SDL_KEYDOWN, SDL_SCANCODE_A, 20, -1},   {SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, 5, -2},
      {SDL_KEYDOWN, SDL_SCANCODE_RIGHT, 5, 2}, {SDL_KEYUP, SDL_SCANCODE_LSHIFT, 5, 1},
      {SDL_KEYUP, SDL_SCANCODE_RIGHT, 5, -1},  {SDL_KEYUP, SDL_SCANCODE_A, 5, 0},
      {SDL_KEYDOWN, SDL_SCANCODE_D, 20, 1},    {SDL_KEYUP, SDL_SCANCODE_D, 5, 0},
  };
  for (const Step& s : steps) {
    key(s.type, s.key);
    frames(s.frames);
    EXPECT_EQ(reader_.walkCode(), s.code) << (s.type == SDL_KEYDOWN ? "down " : "up ") << SDL_GetScancodeName(s.key);
  }
  EXPECT_TRUE(reader_.gestures().empty()) << "sliding between zones must not read as a draw";
}

TEST_F(WindowInput, ShortWalkPressStillWalksAndNeverTaps) {
  key(SDL_KEYDOWN, SDL_SCANCODE_A);
  frame();
  // The key is up after one frame, far short of the walking time, so the source has to hold the
  // finger longer than the key.
  key(SDL_KEYUP, SDL_SCANCODE_A);
  key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);  // and a dash pressed too late to matter
  key(SDL_KEYUP, SDL_SCANCODE_LSHIFT);
  int walked = 0;
  for (int i = 0; i < 30; ++i) {
    frame();
    walked += reader_.walkCode() == -1;
  }
  // How many frames the walk lasts is left open; it must only be seen, and be over within the half
  // second.
  EXPECT_GT(walked, 0);
  EXPECT_EQ(reader_.walkCode(), 0);
  EXPECT_EQ(Input::of(engine_).touchCount(), 0);
  key(SDL_KEYDOWN, SDL_SCANCODE_S);  // a tap left pending would turn this into a single tap
  frames(10);
  EXPECT_EQ(reader_.gestures(), std::vector<std::string>{"roll"});
}

TEST_F(WindowInput, RollAndJumpKeysDoubleTap) {
  struct Case {
    SDL_Scancode key;
    const char* gesture;
  } cases[] = {{SDL_SCANCODE_S, "roll"},
               {SDL_SCANCODE_DOWN, "roll"},
               {SDL_SCANCODE_W, "jump"},
               {SDL_SCANCODE_UP, "jump"},
               {SDL_SCANCODE_SPACE, "jump"}};
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // Press and release reach the source before any frame runs, so it must spread the two touches
    // over the frames that follow.
    key(SDL_KEYDOWN, c.key);
    key(SDL_KEYUP, c.key);
    frames(15);
    expected.push_back(c.gesture);
  }
  EXPECT_EQ(reader_.gestures(), expected);
  // Two presses in one frame are two double taps, one after the other.
  key(SDL_KEYDOWN, SDL_SCANCODE_S);
  key(SDL_KEYUP, SDL_SCANCODE_S);
  key(SDL_KEYDOWN, SDL_SCANCODE_S);
  frames(15);
  // A roll closes the reader's tap window, so two rolls need four separate touches. Three quick
  // ones would read as a single roll.
  EXPECT_EQ(reader_.gestures().size(), expected.size() + 2);
  EXPECT_EQ(reader_.walkCode(), 0);
}

TEST_F(WindowInput, MouseDragDrawsAndAStillPressWalks) {
  mouse(SDL_MOUSEBUTTONDOWN, 600, 200);
  frame();
  mouse(SDL_MOUSEMOTION, 560, 180);  // 5 % of the width within a frame
  // The release is read 11 frames after the press, at about 0.18 s, so the reader takes it as a
  // quick moved touch and a draw.
  frames(10);
  mouse(SDL_MOUSEBUTTONUP, 560, 180);
  frames(2);
  EXPECT_EQ(reader_.gestures(), std::vector<std::string>{"draw"});
  EXPECT_EQ(reader_.walkCode(), 0);

  mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  // Long enough to pass 0.2 s without moving; x = 100 lies in the outermost left zone.
  frames(15);
  EXPECT_EQ(reader_.walkCode(), -2);
  mouse(SDL_MOUSEBUTTONUP, 100, 200);
  frames(1);
  EXPECT_EQ(reader_.walkCode(), 0);
}

}  // namespace tf

namespace tf {
namespace {

SDL_Event wheelEvent(float x, float y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseX = x;
  e.wheel.preciseY = y;
  e.wheel.x = static_cast<Sint32>(x);
  e.wheel.y = static_cast<Sint32>(y);
  return e;
}

}  // namespace

TEST_F(WindowInput, WheelTurnsAreDragsWhereThePointerHoversAndEscapeIsBack) {
  mouse(SDL_MOUSEMOTION, 200, 100);  // hovering, no button: the wheel still knows where it is
  send(wheelEvent(0, -1));           // towards the person: the content moves left and up
  send(wheelEvent(0, 2));
  send(wheelEvent(1.5f, 0));  // a sideways turn to the right: left as well
  key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  const Input& in = frame();
  EXPECT_EQ(in.touchCount(), 0);  // no finger came of it
  const auto& wheel = in.desktop().wheel;
  ASSERT_EQ(wheel.size(), 3u);
  // The wheel events carry no position here, so this one comes from the earlier motion: 100 from
  // the top is 300 from the bottom.
  for (const WheelTurn& w : wheel) EXPECT_EQ(w.position, (Vec2{200, kHeight - 100}));
  const float n = SdlInputSource::kWheelNotch;
  EXPECT_EQ(wheel[0].delta, (Vec2{-n, n}));  // a sideways list on, an upright one up
  EXPECT_EQ(wheel[1].delta, (Vec2{2 * n, -2 * n}));
  // Turning right counts like turning down, and both axes get the same amount with opposite signs.
  // One notch down gives (-n, n), so 1.5 to the right gives one and a half times that.
  EXPECT_EQ(wheel[2].delta, (Vec2{-1.5f * n, 1.5f * n}));
  EXPECT_TRUE(in.desktop().back);

  // Each is handed out once; a phone's back button is the same key.
  frame();
  EXPECT_TRUE(in.desktop().wheel.empty());
  EXPECT_FALSE(in.desktop().back);
  key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  EXPECT_TRUE(frame().desktop().back);
}

}  // namespace tf

namespace tf {
namespace {

class WindowTyping : public WindowInput {
 protected:
  // The event holds a small fixed buffer, and a longer string would be cut to fit it.
  void text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, typed, sizeof(e.text.text));
    send(e);
  }
  WindowEvents keyWith(SDL_Scancode code, Uint16 mod, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return send(e);
  }
  // Puts the edits into one string in their order; brackets keep neighbouring inserts apart.
  // Without a default case the compiler can warn when a new kind is not handled.
  static std::string describe(const std::vector<TextEdit>& typing) {
    std::string out;
    for (const TextEdit& t : typing) {
      switch (t.kind) {
        case TextEdit::Kind::Insert: out += "[" + t.text + "]"; break;
        case TextEdit::Kind::Backspace: out += "<bs>"; break;
        case TextEdit::Kind::Delete: out += "<del>"; break;
        case TextEdit::Kind::Left: out += "<left>"; break;
        case TextEdit::Kind::Right: out += "<right>"; break;
        case TextEdit::Kind::Home: out += "<home>"; break;
        case TextEdit::Kind::End: out += "<end>"; break;
        case TextEdit::Kind::Submit: out += "<enter>"; break;
      }
    }
    return out;
  }
};

}  // namespace

TEST_F(WindowTyping, TypingComesOnlyWhileAFieldHoldsTheKeyboard) {
  EXPECT_FALSE(SDL_IsTextInputActive());  // a desktop would send typing from the start
  // Sent straight to the source, past SDL's own switch for text input, so the source itself has to
  // ignore it.
  text("a");
  key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
  EXPECT_TRUE(frame().desktop().typing.empty());

  // Takes effect at once, without waiting for a frame.
  Input::of(engine_).requestTextInput(TextInputArea{{100, 50}, {300, 40}});
  EXPECT_TRUE(SDL_IsTextInputActive());
  // The two bytes of é must stay together in one insert.
  text("h\xC3\xA9");
  keyWith(SDL_SCANCODE_BACKSPACE, KMOD_NONE);
  keyWith(SDL_SCANCODE_BACKSPACE, KMOD_NONE, true);  // a held key repeats
  for (SDL_Scancode c : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_HOME, SDL_SCANCODE_END,
                         SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_ENTER})
    key(SDL_KEYDOWN, c);
  EXPECT_EQ(describe(frame().desktop().typing), "[hé]<bs><bs><left><right><home><end><del><enter>");
  EXPECT_TRUE(frame().desktop().typing.empty());  // handed over once

  Input::of(engine_).requestTextInput(std::nullopt);
  EXPECT_FALSE(SDL_IsTextInputActive());
  text("b");
  EXPECT_TRUE(frame().desktop().typing.empty());
}

TEST_F(WindowTyping, LettersAndArrowsTypeInsteadOfWalkingWhileTyping) {
  key(SDL_KEYDOWN, SDL_SCANCODE_D);  // walking when the field takes the keyboard
  EXPECT_EQ(frame().touchCount(), 1);
  Input::of(engine_).requestTextInput(TextInputArea{{0, 0}, {100, 40}});
  // Gives the walking finger time to end, as a short walk is held beyond its key.
  frames(30);
  EXPECT_EQ(frame().touchCount(), 0);  // the walk stopped with the keyboard's taking, its key still down
  key(SDL_KEYDOWN, SDL_SCANCODE_A);
  key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
  // Read as walking keys, A and right would still be holding a finger down after these frames.
  frames(30);
  EXPECT_EQ(frame().touchCount(), 0);
}

TEST_F(WindowTyping, APasteInsertsTheClipboard) {
  Input::of(engine_).requestTextInput(TextInputArea{{0, 0}, {100, 40}});
  ASSERT_EQ(SDL_SetClipboardText("hunter@example.org"), 0) << SDL_GetError();
  keyWith(SDL_SCANCODE_V, KMOD_LCTRL);
  keyWith(SDL_SCANCODE_INSERT, KMOD_LSHIFT);
  // No text event is sent with it, so a third insert could only come from mistaking it for a
  // paste.
  keyWith(SDL_SCANCODE_V, KMOD_NONE);  // a plain v is typing, which comes as text
  EXPECT_EQ(describe(frame().desktop().typing), "[hunter@example.org][hunter@example.org]");
}

}  // namespace tf
