// A slider the finger sets: where the finger is across the bar becomes the value, and each
// change reaches the bindings and listeners once.
#include "UiTesting.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

namespace tf {
namespace {

TouchEvent at(double t, TouchPhase phase, Vec2 p) { return {t, 0, phase, p}; }

struct Bar {
  Slider* slider;
  std::vector<float> heard;
};

// A bar 400 pixels wide across the middle of the 800-pixel screen: x 200 to 600.
void makeBar(Engine& e, Bar& b, bool interactable) {
  Canvas& canvas = testing::makeCanvas(e);
  GameObject& bar = testing::widget(e, canvas.gameObject(), "Volume", {0, 0}, {400, 40});
  b.slider = &bar.addComponent<Slider>();
  b.slider->setInteractable(interactable);
  b.slider->setValue(0.5f);
  b.slider->addListener([&b](float v) { b.heard.push_back(v); });
}

}  // namespace

TEST(SliderInput, APressAndADragSetTheValueWhereTheFingerIs) {
  Engine e;
  Bar b;
  makeBar(e, b, true);
  // Down at a quarter, dragged to three quarters, then far past the right end.
  testing::playEvents(e, {at(0, TouchPhase::Began, {300, 300}), at(0.03, TouchPhase::Moved, {400, 300}),
                          at(0.06, TouchPhase::Moved, {500, 300}), at(0.09, TouchPhase::Moved, {790, 300}),
                          at(0.12, TouchPhase::Ended, {790, 300})});
  e.runFrames(10);
  EXPECT_EQ(b.slider->value(), 1);
  ASSERT_GE(b.heard.size(), 3u);
  EXPECT_NEAR(b.heard.front(), 0.25f, 1e-4f);  // the press
  EXPECT_EQ(b.heard.back(), 1);
}

TEST(SliderInput, ADisplayBarIgnoresTheFingerAndAProgramsValueIsNotAChange) {
  Engine e;
  Bar b;
  makeBar(e, b, false);
  testing::tap(e, {300, 300});
  EXPECT_EQ(b.slider->value(), 0.5f);
  b.slider->setValue(0.8f);
  EXPECT_TRUE(b.heard.empty());
}

// What a prefab binds: the slider's new value arrives as the operation's float argument.
struct Mixer : Component {
  std::vector<float> volumes;
  void setVolume(float v) { volumes.push_back(v); }
  void reflect(Reflector& r) override { r.cue("setVolume", &Mixer::setVolume); }
};

TEST(SliderInput, APrefabsBindingGetsTheNewValueInPlaceOfItsLiteral) {
  Engine e(testing::uiFixtures());
  registerUiModule(e);
  Input::of(e).setScreenSize({800, 600});
  e.components().add<Mixer>("Mixer");
  GameObject& screen = e.assets().load<Prefab>("UI/Volume")->instantiate(e.scene());
  testing::tap(e, {500, 300});  // three quarters across the bar from x 200 to 600
  ASSERT_EQ(screen.getComponent<Mixer>()->volumes.size(), 1u);
  EXPECT_NEAR(screen.getComponent<Mixer>()->volumes[0], 0.75f, 1e-4f);
  testing::tap(e, {500, 300});  // the same place: no change, no call
  EXPECT_EQ(screen.getComponent<Mixer>()->volumes.size(), 1u);
}

}  // namespace tf
