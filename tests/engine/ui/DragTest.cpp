#include "UiTesting.h"

#include "engine/ui/DragHandler.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

struct Carousel : Component, DragHandler {
  std::vector<Vec2> deltas;
  int begins = 0, ends = 0;
  void onBeginDrag(const PointerEvent&) override { ++begins; }
  void onDrag(const PointerEvent& e) override { deltas.push_back(e.delta); }
  void onEndDrag(const PointerEvent&) override { ++ends; }
};

struct Strip {
  Carousel* carousel;
  std::vector<std::string> clicks;
};

// A draggable strip across the middle of the screen with a button on it.
Strip& makeStrip(Engine& e, Strip& s) {
  Canvas& canvas = testing::makeCanvas(e);
  GameObject& strip = testing::widget(e, canvas.gameObject(), "Strip", {0, 0}, {800, 200});
  s.carousel = &strip.addComponent<Carousel>();
  testing::button(e, strip, "Tile", {-300, 0}, s.clicks);  // centred on (100, 300)
  return s;
}

TouchEvent at(double t, TouchPhase phase, Vec2 p) { return {t, 0, phase, p}; }

}  // namespace

TEST(Drags, EachEventCarriesTheMovementSinceThePreviousOne) {
  Engine e;
  Strip s;
  makeStrip(e, s);
  // One event a frame: a small move under the threshold, then across it, on, a pause, back.
  testing::playEvents(e, {at(0.00, TouchPhase::Began, {500, 300}), at(0.03, TouchPhase::Moved, {505, 300}),
                          at(0.045, TouchPhase::Moved, {520, 300}), at(0.06, TouchPhase::Moved, {550, 310}),
                          at(0.08, TouchPhase::Stationary, {550, 310}), at(0.095, TouchPhase::Moved, {540, 310}),
                          at(0.11, TouchPhase::Ended, {540, 310})});
  e.runFrames(2);
  EXPECT_EQ(s.carousel->begins, 0);
  e.frame();
  EXPECT_EQ(s.carousel->begins, 1);
  e.runFrames(5);
  EXPECT_EQ(s.carousel->deltas, (std::vector<Vec2>{{20, 0}, {30, 10}, {-10, 0}}));  // the first: since the press
  EXPECT_EQ(s.carousel->ends, 1);
}

TEST(Drags, ADragStartedOnAButtonTakesTheFingerFromIt) {
  Engine e;
  Strip s;
  makeStrip(e, s);
  testing::playEvents(e, {at(0, TouchPhase::Began, {100, 300}), at(0.03, TouchPhase::Moved, {60, 300}),
                          at(0.06, TouchPhase::Ended, {100, 300})});  // released back over the button
  e.runFrames(6);
  EXPECT_TRUE(s.clicks.empty());
  EXPECT_EQ(s.carousel->deltas, (std::vector<Vec2>{{-40, 0}, {40, 0}}));

  // A tap that stays under the threshold is the button's.
  testing::playEvents(e, {at(0, TouchPhase::Began, {100, 300}), at(0.03, TouchPhase::Moved, {106, 303}),
                          at(0.06, TouchPhase::Ended, {106, 303})});
  e.runFrames(6);
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Tile"}));
  EXPECT_EQ(s.carousel->begins, 1);

  // A swipe that crosses the threshold within its last frame is still a drag.
  EventSystem::of(e).setDragThreshold(30);
  testing::playEvents(e, {at(0, TouchPhase::Began, {500, 300}), at(0.03, TouchPhase::Ended, {450, 300})});
  e.runFrames(4);
  EXPECT_EQ(s.carousel->begins, 2);
  EXPECT_EQ(s.carousel->deltas.back(), (Vec2{-50, 0}));
  EXPECT_EQ(s.carousel->ends, 2);
}

}  // namespace tf

namespace tf {
namespace {

// A mouse wheel and nothing else: the turns given are handed out at the next frame.
struct WheelOnly final : InputSource {
  std::vector<WheelTurn> turns;
  void poll(double, std::vector<TouchEvent>&) override {}
  std::optional<Vec2> screenSize() const override { return Vec2{800, 600}; }
  void pollDesktop(DesktopInput& out) override {
    out.wheel.insert(out.wheel.end(), turns.begin(), turns.end());
    turns.clear();
  }
};

}  // namespace

TEST(Drags, AWheelTurnIsAWholeDragForTheHandlerUnderThePointer) {
  Engine e;
  Strip s;
  makeStrip(e, s);
  auto wheel = std::make_shared<WheelOnly>();
  Input::of(e).setSource(wheel);
  // Over the button on the strip: the strip moves, the button is not pressed.
  wheel->turns = {{{100, 300}, {-60, 0}}, {{100, 300}, {90, 0}}};
  e.frame();
  EXPECT_EQ(s.carousel->begins, 2);
  EXPECT_EQ(s.carousel->deltas, (std::vector<Vec2>{{-60, 0}, {90, 0}}));
  EXPECT_EQ(s.carousel->ends, 2);
  EXPECT_TRUE(s.clicks.empty());
  // Off the strip nobody hears it.
  wheel->turns = {{{400, 550}, {-60, 0}}};
  e.frame();
  EXPECT_EQ(s.carousel->begins, 2);
}

}  // namespace tf
