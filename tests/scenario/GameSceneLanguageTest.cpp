// The in-hunt menu of the game's scene reads in the language of the profile the game starts with.
#include "app/hunt/HuntLaunch.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/data/Catalogue.h"
#include "game/data/CataloguePaths.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/ProfileFile.h"
#include "game/data/languageInfo.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/scene/GameScene.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::test {
namespace {

// Saves a profile with a chosen language, starts the game on it up to the hub, and compares the
// in-hunt menu's labels with the first row of that language's table. Each case has its own engine
// and profile folder, so neither language can leak into the other.
TEST(GameSceneLanguage, TheInHuntMenuReadsInTheProfilesLanguageOnceTheHubIsUp) {
  const std::vector<std::pair<int, std::string>> cases{{1, "English"}, {4, "Japanese"}};
  for (const auto& [index, table] : cases) {
    GameSceneOptions o{TF_ASSET_DIR, scenarioFolder("language-" + table), 1, false, 0};
    Engine engine(GameScene::config(o));
    // The folder is set before the save, so the profile lands in the same folder that the scene's
    // options name; the save itself comes before build and boot, which must find it.
    engine.slot<ProfileFile::Settings>().folder = o.profileDir;
    PlayerData profile = ProfileDefaults::newProfile(engine.utcNow());
    profile.languageIndex = index;
    ASSERT_TRUE(ProfileFile::save(engine, profile));
    auto scene = GameScene::build(engine, o);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(app::HuntLaunch::boot(engine, *scene)) << table;

    // The expected words come from the table itself, so rewording the data doesn't break the test,
    // but moving a label to another column does.
    const languageInfo row0 = Catalogue::load<languageInfo>(engine.assets(), CataloguePaths::language(table)).at(0);
    GameObject& menu = scene->ui->ingGameMenu->gameObject();
    auto text = [&](const char* path) { return menu.find(path)->getComponent<Text>()->text(); };
    EXPECT_EQ(text("Title"), row0.Ingame1) << table;
    EXPECT_EQ(text("Resume/Label"), row0.Ingame2) << table;
    EXPECT_EQ(text("Quit/Label"), row0.Ingame3) << table;
    EXPECT_EQ(text("Money/RewardsHeader"), row0.Ingame4) << table;
    EXPECT_EQ(text("Money/Caption"), row0.Ingame5) << table;
    EXPECT_EQ(text("Home/Label"), row0.Ingame6) << table;
  }
}

}  // namespace
}  // namespace tf::test
