// The hub's interface sounds: a refused action's error sound once, then each button's own.
#include "tests/game/hub/HubPhone.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(HubSounds, ARefusedActionSoundsTheErrorClipOnceThenButtonsSoundTheirOwn) {
  HubPhone phone("sounds");
  ASSERT_TRUE(phone.boot());
  const HubAudio& audio = phone.hub().audio();
  phone.tap("EquipButton");
  EXPECT_EQ(audio.UIsoundSource->clip(), audio.UISounds[2]);
  phone.settle();
  HomeScreenUi::shared(phone.engine).errorsound = true;  // as a refusing panel sets it before its sound
  phone.tap("EquipButton");
  EXPECT_EQ(audio.UIsoundSource->clip(), audio.UISounds[HubAudio::kErrorSound]);
  EXPECT_TRUE(audio.UIsoundSource->isPlaying());
  EXPECT_FALSE(HomeScreenUi::shared(phone.engine).errorsound);
  phone.settle();
  phone.tap("MapButton");
  EXPECT_EQ(audio.UIsoundSource->clip(), audio.UISounds[1]);
  EXPECT_TRUE(audio.UIsoundSource->isPlaying());
}

TEST(HubSounds, ASoundTheHubDoesNotHaveIsALoudError) {
  HubPhone phone("no-sound");
  ASSERT_TRUE(phone.boot());
  phone.tap("MapButton");
  log::LogCapture capture;
  phone.hub().playUISOund(9);
  EXPECT_TRUE(capture.contains("playUISOund: no interface sound 9"));
  EXPECT_FALSE(phone.hub().audio().UIsoundSource->isPlaying());
}

}  // namespace
}  // namespace tf::test
