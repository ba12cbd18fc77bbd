// The shop, skills, scouting (before and after the payment) and book panels on the game's own
// scene and assets, in English and in Traditional Chinese, driven by touches: each page opened
// as a player would, checked against the language's catalogues, and drawn into a picture when
// TF_PICTURES names a folder.
#include "engine/input/Input.h"
#include "engine/platform/OffscreenRun.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/BaitInfo.h"
#include "game/data/Catalogue.h"
#include "game/data/CataloguePaths.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/ProfileFile.h"
#include "game/data/bookInfo.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/ItemUi.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"
#include "tests/TempFolder.h"
#include "tests/game/LiveTouches.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tf::test {
namespace {

// Builds the whole game scene over a prepared profile, once per language, and walks through shop,
// skills, scouting and book in one run. The fixture saves the profile and installs the touch
// source before it builds the scene, and `booted()` has to succeed before the hub's controls are
// looked up. The pages act on the same player, so what the profile holds in money and baits is
// what the scouting part spends. Expected prices and names are taken from catalogue data, not from
// fixed text.
constexpr Vec2 kScreen{1280, 720};

// `index` goes into the profile and picks the language's catalogues; `name` labels the test, its
// profile folder and its pictures.
struct Language {
  int index;
  const char* name;
};

// Members are initialised in the order they are declared, and some need those above: the folder
// name uses `language`, the engine's configuration uses `options`. `scene` is optional because it
// is built only after the constructor has saved the profile; declared after the engine, it is also
// destroyed before it.
struct HubPictures {
  Language language;
  GameSceneOptions options{TF_ASSET_DIR, freshTempFolder(std::string("hub-pictures-") + language.name), 3, false, 0};
  Engine engine{GameScene::config(options)};
  std::shared_ptr<LiveTouches> fingers = std::make_shared<LiveTouches>(kScreen);
  std::optional<GameScene> scene;
  const char* pictures = std::getenv("TF_PICTURES");

  explicit HubPictures(Language l) : language(l) {
    // Set before the save below, so that the profile goes to this test's own folder.
    engine.slot<ProfileFile::Settings>().folder = options.profileDir;
    PlayerData d = ProfileDefaults::newProfile(engine.utcNow());
    d.playername = "Ren";
    d.tutorialState = -1;
    d.languageIndex = l.index;
    d.skillsOwned = {10, 30011, 24012, 10013, 50014, 20015, 20, 10021, 20022, 10023, 10024, 10025};
    d.skillsEquipped = {10, 30011, 20022};
    d.materialOwned = std::map<int, int>{{ProfileDefaults::kMoneyKey, 4200}};
    d.baitOwned = std::map<int, int>{{3, 2}, {8, 1}, {12, 1}};
    // One day ahead of the engine's own clock, so the offers are still running when the shop
    // opens. The third entry has -1, and Tile2, the third tile, is the one expected to be hidden.
    const std::string later = engine.utcNow().addDays(1).toString();
    d.promotitems = {"6|" + later, "10|" + later, "-1|" + later, "4|" + later, "9|" + later, "17|" + later};
    ProfileFile::save(engine, d);
    Input::of(engine).setSource(fingers);
    scene = GameScene::build(engine, options);
  }
  HomeScreenUi* hub() { return dynamic_cast<HomeScreenUi*>(scene->ui->curtain().home.get()); }
  PlayerState& player() { return *scene->ui->getPlayer(); }
  bool booted() {
    // The hub is up, its player loaded and the loading curtain open.
    UiManager& ui = *scene->ui;
    // `hub()` is tested first because it is null until the home exists. The thirty extra frames
    // run only if the wait succeeds; running out of the 1200 frames gives false at once.
    return engine.runUntil(
               [&] {
                 return hub() && ui.getPlayer() && !UiManager::shared(engine).isLoading && ui.curtain().loadLeft &&
                        !ui.curtain().loadLeft->gameObject().activeSelf();
               },
               1200) &&
           (engine.runFrames(30), true);
  }
  GameObject& at(const std::string& path) {
    GameObject* go = hub()->gameObject().find(path);
    if (!go) throw std::runtime_error("the hub has no " + path);
    return *go;
  }
  const std::string& text(const std::string& path) { return at(path).getComponent<Text>()->text(); }
  void tap(const std::string& path) {
    // The rectangle is read at the moment of the tap, so a sliding panel has to settle first, or
    // the finger lands where the control no longer is.
    const Vec2 p = at(path).getComponent<RectTransform>()->screenRect().center();
    fingers->add({{0, 0, TouchPhase::Began, p}, {0.04, 0, TouchPhase::Ended, p}});
    engine.runFrames(4);
  }
  void settle() { engine.runFrames(150); }
  void picture(const std::string& name) {
    if (!pictures) return;
    OffscreenRun::screenshot(engine, kScreen, 2,
                             std::filesystem::path(pictures) / (std::string(language.name) + "-" + name + ".png"));
    // Later taps go through `fingers`, so it is made the input source again after the picture, and
    // one frame runs with it.
    Input::of(engine).setSource(fingers);
    engine.runFrames(1);
  }
  template <class T> std::vector<T> catalogue(const std::string& path) {
    return Catalogue::load<T>(engine.assets(), path);
  }
};

class HubPanelPictures : public ::testing::TestWithParam<Language> {};

TEST_P(HubPanelPictures, TheShopSkillsScoutingAndBookPagesInTheLanguageOfTheProfile) {
  HubPictures h(GetParam());
  ASSERT_TRUE(h.scene);
  ASSERT_TRUE(h.booted());
  const std::vector<BaitInfo> baits = h.catalogue<BaitInfo>(CataloguePaths::baitInfo(GetParam().index));

  h.tap("ShopButton");
  h.settle();
  h.tap("Shop/Consumables");
  h.settle();
  EXPECT_EQ(h.text("Shop/Strip/Tile0/PriceTag/Price"), std::to_string(h.hub()->consumableInfos[0].Price));
  h.picture("shop-1-consumables");
  h.tap("Shop/Baits");
  h.settle();
  EXPECT_EQ(h.text("Shop/Strip/Tile5/PriceTag/Price"), std::to_string(baits.at(5).Price));
  h.picture("shop-2-baits");
  h.tap("Shop/Promotions");
  h.settle();
  EXPECT_FALSE(h.at("Shop/Strip/Tile2").activeSelf());
  EXPECT_TRUE(h.at("Shop/Strip/Tile5/Promotion").activeSelf());
  h.picture("shop-3-promotions");
  h.tap("ShopButton");
  h.settle();

  h.tap("SkillButton");
  h.settle();
  // The profile equips three entries, 10, 30011 and 20022, and the page is expected to read two of
  // four.
  EXPECT_EQ(h.text("Skills/Equipped/Count"), "2/4");
  EXPECT_TRUE(h.at("Skills/Page2/Lock").activeSelf());
  h.picture("skills");
  h.tap("SkillButton");
  h.settle();

  h.tap("ScoutButton");
  h.settle();
  h.tap("Scout/Map4");
  h.settle();
  // The map chosen, the three scout types with their costs, nothing paid yet.
  const auto money = [&] { return h.player().materialowned->at(ProfileDefaults::kMoneyKey); };
  EXPECT_EQ(money(), 4200);
  EXPECT_FALSE(h.at("Scout/BaitStage").activeSelf());
  h.picture("scouting-choose");
  h.tap("Scout/Type2");
  h.engine.runFrames(40);
  EXPECT_EQ(money(), 4200 - 500);
  EXPECT_TRUE(h.at("Scout/BaitStage").activeSelf());
  h.tap("Scout/BaitStage/Slot0");
  h.tap("Scout/BaitChooser/Bait3");
  h.tap("Scout/BaitStage/Slot1");
  h.tap("Scout/BaitChooser/Bait8");
  EXPECT_TRUE(h.at("Scout/BaitStage/Slot1/Picture").activeSelf());
  h.picture("scouting-baits");
  h.tap("Scout/BaitStage/Go");
  // Scout type 2 with two hunts to wait, map 4, then baits 3 and 8 from the slots; the empty third
  // slot adds nothing.
  EXPECT_EQ(h.player().huntSearch.back(), "22-4-3-8");
  h.settle();
  h.tap("ScoutButton");
  h.settle();

  h.tap("BookButton");
  h.settle();
  h.tap("Book/Category4");
  h.settle();
  h.tap("Book/Entries/Entry23");  // three stars
  h.settle();
  h.tap("Book/Entries/Entry0");
  // The entry itself is asked which monster it shows, so the test does not depend on the order of
  // the page.
  const int monster = h.hub()->gameObject().find("Book/Entries/Entry0")->getComponent<ItemUi>()->IndexOfItem;
  std::string name;
  for (const bookInfo& b : h.catalogue<bookInfo>("OtherItems/bookInfo" + std::to_string(GetParam().index)))
    if (b.type == 5 && b.index == monster) name = b.name;
  // If no row of type 5 matches, `name` stays empty; this check fails then, where an empty label
  // would have matched it.
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(h.text("Book/InfoBox/Name"), name);
  EXPECT_TRUE(h.at("Book/InfoBox/Slot0").activeSelf());
  h.picture("book-monster");
}

// gtest builds the test names from these and does not accept spaces or dashes in them.
INSTANTIATE_TEST_SUITE_P(Languages, HubPanelPictures,
                         ::testing::Values(Language{1, "English"}, Language{3, "ChineseT"}),
                         [](const ::testing::TestParamInfo<Language>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tf::test
