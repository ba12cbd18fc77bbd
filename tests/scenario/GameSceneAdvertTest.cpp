// The game's scene hands its own words to the house advert: the card reads as the game data says.
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Adverts.h"
#include "engine/services/HouseAdvertCard.h"
#include "engine/ui/Text.h"
#include "game/scene/GameScene.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Builds the game's scene, shows a rewarded house advert through the engine's advert service and
// reads the card's texts back by child name. The order counts: the scene comes before the advert,
// and the card is looked up only after a frame has followed show().
TEST(GameSceneAdvert, TheHouseAdvertCardSaysWhatTheGameDataSays) {
  GameSceneOptions o{TF_ASSET_DIR, scenarioFolder("advert"), 1, true, 0};
  Engine engine(GameScene::config(o));
  ASSERT_TRUE(GameScene::build(engine, o));
  auto ad = Adverts::service(engine).createRewarded("house-rewarded", {});
  ad->load({});
  // Loading is waited for by running frames, 200 at most.
  ASSERT_TRUE(engine.runUntil([&] { return ad->isLoaded(); }, 200));
  ad->show();
  engine.frame();
  auto* card = engine.scene().findObjectOfType<HouseAdvertCard>();
  ASSERT_NE(card, nullptr);
  auto text = [&](const char* child) { return card->gameObject().find(child)->getComponent<Text>()->text(); };
  EXPECT_EQ(text("Title"), "Hunt together");
  EXPECT_EQ(text("Message"), "Open your game to friends on the same network and take a hunt as a party.");
  // Only one frame has run since show(), so the countdown still stands at 5.
  EXPECT_EQ(text("Countdown"), "Reward in 5");
}

}  // namespace
}  // namespace tf::test
