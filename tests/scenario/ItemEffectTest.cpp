// The game's own item bar: every consumable of the catalogue has what it does when drunk, so a
// potion carried into a hunt heals rather than vanishing from its slot for nothing.
#include "app/hunt/HuntLaunch.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/player/itemUsage.h"
#include "game/scene/GameScene.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tf::test {
namespace {

TEST(ItemEffects, EveryConsumableHasItsEffectAndAPotionFromTheBarHeals) {
  log::LogCapture capture;
  GameSceneOptions so{TF_ASSET_DIR, scenarioFolder("item-effects"), 1, false, 0};
  Engine engine(GameScene::config(so));
  auto scene = GameScene::build(engine, so);
  ASSERT_TRUE(scene);
  const auto catalogue =
      nlohmann::json::parse(engine.assets().load<TextAsset>("OtherItems/ItemEffects")->text).at("Monsters");
  const auto& effects = scene->ui->itemBar().itemPrefab;
  ASSERT_EQ(effects.size(), catalogue.size());
  for (const auto& row : catalogue) {
    const auto i = row.at("Index").get<std::size_t>();
    ASSERT_LT(i, effects.size());
    GameObject& made = effects[i]->instantiate(engine.scene());
    auto* usage = made.getComponent<itemUsage>();
    ASSERT_NE(usage, nullptr) << i;
    EXPECT_EQ(usage->effect, row.at("Effect").get<std::string>()) << i;
    engine.scene().destroy(made);
  }
  ASSERT_TRUE(app::HuntLaunch::boot(engine, *scene));
  PlayerState* hunter = scene->ui->getPlayer();
  ASSERT_NE(hunter, nullptr);
  hunter->vitals().HP = hunter->vitals().RecoverableHP = 30;
  hunter->itemsEquipped = {206, -1, -1};  // two Potions
  scene->ui->useIdem(0);
  EXPECT_EQ(hunter->vitals().HP, 70);
  EXPECT_EQ(hunter->itemsEquipped[0], 106);
  for (const log::Entry& e : capture.entries()) EXPECT_LT(e.level, log::Level::Error) << e.text;
}

}  // namespace
}  // namespace tf::test
