// A new hunter's way into the game on the game's own scene and assets, through touches only: the
// first page and the guest start, the story's first message and its next control, the guided
// hunt played to its end (the demonstrations' next control, walking into the movement target,
// an arrow into the attack target), home with the training done, the story's next step, the
// board's story hunts taken and won (by the hunter bot's fingers) through stage 2 and into
// stage 3, the equipment lesson and the five menu lessons each shown once and gone at its
// menu's first use; in English and in Simplified Chinese, the messages from the chosen
// language's table. With TF_PICTURES naming a folder the steps are also drawn there as PNG files.
#include "app/hunt/HuntLaunch.h"
#include "app/hunt/HunterBot.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/OffscreenRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Catalogue.h"
#include "game/data/CataloguePaths.h"
#include "game/data/languageInfo.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/huntflow/UiManager.h"
#include "game/player/BowAim.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/player/TrainingTarget.h"
#include "game/scene/GameScene.h"
#include "game/services/TutorialUi.h"
#include "game/services/UiTutorial.h"
#include "game/services/progressionManager.h"
#include "tests/game/LiveTouches.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace tf::test {
namespace {

constexpr Vec2 kScreen{1280, 720};

struct Language {
  int index;          // the first page's choice
  const char* table;  // its language table
};

struct NewHunter {
  Language language;
  GameSceneOptions options{TF_ASSET_DIR, scenarioFolder(std::string("guided-hunt-") + language.table), 5, false, 0};
  Engine engine{GameScene::config(options)};
  std::shared_ptr<LiveTouches> fingers = std::make_shared<LiveTouches>(kScreen);
  std::optional<GameScene> scene;
  const char* pictures = std::getenv("TF_PICTURES");

  explicit NewHunter(Language l) : language(l) {
    Input::of(engine).setSource(fingers);
    scene = GameScene::build(engine, options);
  }
  // Tutorial message k of the language's table (row 13 + k div 6, column k mod 6 + 1).
  std::string message(int k) {
    const auto rows = Catalogue::load<languageInfo>(engine.assets(), CataloguePaths::language(language.table));
    const languageInfo& row = rows.at(static_cast<std::size_t>(13 + k / 6));
    const std::string* cells[] = {&row.Ingame1, &row.Ingame2, &row.Ingame3, &row.Ingame4, &row.Ingame5, &row.Ingame6};
    return *cells[k % 6];
  }
  UiManager& ui() { return *scene->ui; }
  PlayerState& player() { return *ui().getPlayer(); }
  HomeScreenUi* hub() { return dynamic_cast<HomeScreenUi*>(ui().curtain().home.get()); }
  progressionManager::Shared& story() { return progressionManager::shared(engine); }
  bool until(const std::function<bool()>& done, int frames = 900) { return engine.runUntil(done, frames); }
  void picture(const char* name) {
    if (!pictures) return;
    OffscreenRun::screenshot(engine, kScreen, 2,
                             std::filesystem::path(pictures) / (std::string(language.table) + "-" + name));
    Input::of(engine).setSource(fingers);  // the picture's run puts a still source in
    engine.runFrames(1);                   // and the fingers' clock catches up
  }

  // A finger taps the middle of the control.
  void tap(GameObject& control) {
    const Vec2 p = control.getComponent<RectTransform>()->screenRect().center();
    fingers->add({{0, 0, TouchPhase::Began, p}, {0.04, 0, TouchPhase::Ended, p}});
    engine.runFrames(4);
  }
  void tapHub(const std::string& path) {
    GameObject* control = hub() ? hub()->gameObject().find(path) : nullptr;
    ASSERT_TRUE(control) << path;
    tap(*control);
  }
  // Waits until the hub's menus are still.
  bool settled() {
    return until([&] { return hub() && hub()->menus().intrasit == 0; }) && (engine.runFrames(30), true);
  }

  // The map's marker that opens the hunt info of map `map`.
  GameObject* mapMarker(int map) {
    GameObject* markers = hub() ? hub()->gameObject().find("Map") : nullptr;
    if (!markers) return nullptr;
    for (Button* b : markers->getComponentsInChildren<Button>(false))
      for (const OperationBinding& o : b->onClick())
        if (o.operation == "seeMapHuntInfo" && o.intArgument == map) return &b->gameObject();
    return nullptr;
  }
  // The first hunt of the board's story list taken, the board closed, and the hunt started
  // alone from its box in its map's hunt info; the hunt's map and local index, 0 when a step
  // found nothing to tap.
  int takeFirstStoryHunt() {
    tapHub("BoardButton");
    if (!settled()) return 0;
    GameObject* offer = hub()->gameObject().find("Board/Hunt0");
    const Huntinfo* taken = offer ? offer->getComponent<Huntinfo>() : nullptr;
    if (!taken || !offer->activeInHierarchy()) return 0;
    const int code = taken->mapIndex * 100 + taken->loacalHuntIndex;
    tapHub("Board/Hunt0/Take");
    tapHub("BoardButton");
    if (!settled()) return 0;
    tapHub("MapButton");
    GameObject* marker = settled() ? mapMarker(code / 100) : nullptr;
    if (!marker) return 0;
    tap(*marker);
    if (!settled()) return 0;
    for (int i = 0; i < 5; ++i) {
      GameObject* box = hub()->gameObject().find("HuntInfo/Box" + std::to_string(i));
      const Huntinfo* info = box ? box->getComponent<Huntinfo>() : nullptr;
      if (!info || !box->activeInHierarchy() || info->mapIndex * 100 + info->loacalHuntIndex != code) continue;
      tap(*box->find("Alone"));
      return code;
    }
    return 0;
  }
  // The hunter bot's fingers play the hunt to its result and tap home; the test's fingers then
  // take over again.
  bool botPlaysTheHunt() {
    Input::of(engine).setSource(std::make_shared<app::HunterBot>(engine, ui()));
    const bool home = until([&] { return UiManager::shared(engine).sceneState == "Game"; }, 1200) &&
                      until([&] { return hub() && UiManager::shared(engine).sceneState == "Home"; }, 60 * 60 * 10);
    Input::of(engine).setSource(fingers);
    engine.runFrames(1);
    return home;
  }

  TutorialUi* tutorial() { return engine.scene().findObjectOfType<TutorialUi>(); }
  GameObject& demo() { return tutorial()->uiBoxes[3]->gameObject(); }
  std::string instruction() { return tutorial()->uiBoxes[4]->gameObject().child(0)->getComponent<Text>()->text(); }
  // The demonstrations' next control, pressed, and a second and a half for it to take.
  void next() {
    tap(*demo().find("Next"));
    engine.runFrames(90);
  }
  TrainingTarget* target(bool attack) {
    for (TrainingTarget* t : engine.scene().findObjectsOfType<TrainingTarget>())
      if (t->attack == attack) return t;
    return nullptr;
  }
  // A swipe back from the right half, held a little, then let go: the bow's pull mirrors the shot.
  void shootAt(Vec3 aim) {
    const Vec3 at = player().transform().position();
    const auto angle =
        app::HunterBot::launchAngle(aim.x - at.x, aim.y - (at.y + 1.2f), BowAim::kMaxForce, BowAim::kGravity);
    ASSERT_TRUE(angle) << "the attack target is out of reach from x " << at.x;
    const float pull = BowAim::kMaxForce / 100.0f;
    const Vec2 from{0.72f * kScreen.x, 0.6f * kScreen.y};
    const Vec2 to{from.x - std::cos(*angle) * pull * kScreen.x, from.y - std::sin(*angle) * pull * kScreen.y};
    fingers->add({{0, 1, TouchPhase::Began, from}, {0.04, 1, TouchPhase::Moved, to}, {0.8, 1, TouchPhase::Ended, to}});
    engine.runFrames(60);
  }
};

struct GuidedHunt : ::testing::TestWithParam<Language> {};

TEST_P(GuidedHunt, ANewHunterIsLedByTouchesThroughTheTrainingTheStoryHuntsAndEachMenuLesson) {
  NewHunter h(GetParam());
  ASSERT_TRUE(h.scene);
  ASSERT_TRUE(app::HuntLaunch::boot(h.engine, *h.scene));
  // The first page: a language, then the guest start.
  ASSERT_TRUE(h.settled());
  ASSERT_EQ(h.hub()->menus().MenuMode, HubMenus::kLogin);
  h.tapHub("Login/Languages/Lang" + std::to_string(GetParam().index));
  h.tapHub("Login/Start/GuestButton");
  ASSERT_TRUE(h.settled());
  EXPECT_NE(h.player().playerName, "-");
  EXPECT_EQ(h.player().tutorialState, 0);
  // The story's first message, and its next control.
  ASSERT_EQ(h.hub()->menus().MenuMode, HubMenus::kTutorial);
  EXPECT_EQ(h.hub()->gameObject().find("Tutorial/Message/Text")->getComponent<Text>()->text(), h.message(0));
  h.picture("tutorial-menu.png");
  EXPECT_TRUE(h.engine.scene().findObjectsOfType<TrainingTarget>().empty());
  h.tapHub("Tutorial/Next");
  EXPECT_TRUE(h.story().tutorialInprogress);

  // The guided hunt: the demonstrations come up on the training ground, the pause control hidden.
  ASSERT_TRUE(h.until([&] { return h.tutorial() && h.demo().activeInHierarchy(); }, 1200));
  EXPECT_EQ(UiManager::shared(h.engine).sceneState, "Game");
  EXPECT_FALSE(h.ui().gameObject().find("HuntHud/Pause")->activeSelf());
  EXPECT_FALSE(PlayerMovement::shared(h.engine).gameStart);  // the tutorial holds the input
  h.engine.runFrames(60);
  EXPECT_EQ(h.instruction(), h.message(4));
  h.picture("guided-1-run.png");
  // Two quick presses count once: the second comes before the control is taken again.
  GameObject& nextControl = *h.demo().find("Next");
  h.tap(nextControl);
  h.engine.runFrames(10);
  h.tap(nextControl);
  h.engine.runFrames(90);
  EXPECT_EQ(h.tutorial()->tutorialTrack, 1);
  EXPECT_EQ(h.instruction(), h.message(7));  // the roll
  h.picture("guided-2-roll.png");
  h.next();
  EXPECT_EQ(h.instruction(), h.message(8));  // the jump
  h.next();
  EXPECT_EQ(h.instruction(), h.message(9));  // the bow
  EXPECT_EQ(h.tutorial()->tutorialTrack, 2);
  h.picture("guided-3-bow.png");
  h.next();
  EXPECT_EQ(h.instruction(), h.message(10));  // the charge
  h.next();

  // The movement target: the demonstrations go, the input is live, the hunter walks into it.
  ASSERT_TRUE(h.target(false));
  EXPECT_FALSE(h.demo().activeSelf());
  EXPECT_TRUE(PlayerMovement::shared(h.engine).gameStart);
  const Vec3 post = h.target(false)->transform().position();
  EXPECT_NEAR(post.x, 20, 1e-4);
  EXPECT_NEAR(post.y, -2.2f, 1e-4);
  GameObject& zone = h.tutorial()->uiBoxes[0]->gameObject();
  EXPECT_TRUE(zone.activeSelf());
  EXPECT_EQ(zone.child(0)->getComponent<Text>()->text(), h.message(2));
  h.engine.runFrames(40);
  h.picture("guided-4-movement-target.png");
  const Vec2 walkRight{0.625f * kScreen.x, 0.25f * kScreen.y};
  h.fingers->add({{0, 0, TouchPhase::Began, walkRight}});
  ASSERT_TRUE(h.until([&] { return !h.target(false); }, 900))
      << "the hunter stopped at x " << h.player().transform().position().x;
  h.fingers->add({{0, 0, TouchPhase::Ended, walkRight}});
  h.engine.runFrames(30);

  // The attack target: an arrow into it ends the training.
  ASSERT_TRUE(h.target(true));
  EXPECT_EQ(zone.child(0)->getComponent<Text>()->text(), h.message(14));
  h.picture("guided-5-attack-target.png");
  const Vec3 board = h.target(true)->transform().position();
  for (int shot = 0; shot < 4 && h.target(true); ++shot) h.shootAt(board);
  EXPECT_FALSE(h.target(true));
  EXPECT_GT(TutorialUi::shared(h.engine).numberTargetReached, 0);

  // Home, the training done, and the story's next message.
  ASSERT_TRUE(h.until([&] { return h.hub() && UiManager::shared(h.engine).sceneState == "Home"; }, 900));
  EXPECT_FALSE(h.story().tutorialInprogress);
  EXPECT_FALSE(h.tutorial());
  EXPECT_TRUE(h.ui().gameObject().find("HuntHud/Pause")->activeSelf());
  EXPECT_EQ(h.player().tutorialState, 1);
  ASSERT_TRUE(h.settled());
  ASSERT_EQ(h.hub()->menus().MenuMode, HubMenus::kTutorial);
  EXPECT_EQ(h.hub()->gameObject().find("Tutorial/Message/Text")->getComponent<Text>()->text(), h.message(17));
  h.tapHub("Tutorial/Next");
  ASSERT_TRUE(h.settled());
  EXPECT_EQ(h.player().tutorialState, 2);
  // The first overlay points at the equipment until a menu opens.
  UiTutorial* overlay = h.engine.scene().findObjectOfType<UiTutorial>();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->gameObject().child(0)->child(0)->getComponent<Text>()->text(), h.message(21));
  h.picture("hub-first-overlay.png");
  h.tapHub("BoardButton");
  ASSERT_TRUE(h.settled());
  EXPECT_FALSE(h.engine.scene().findObjectOfType<UiTutorial>());
  // The board deals the stage's story hunts.
  const Huntinfo& first = *h.hub()->gameObject().find("Board/Hunt0")->getComponent<Huntinfo>();
  EXPECT_EQ(first.mapIndex, 1);
  EXPECT_EQ(first.loacalHuntIndex, 1);
  EXPECT_FALSE(first.huntName.empty());
  h.picture("board-first-story-hunts.png");

  // The first story hunt taken, started alone from its map's hunt info and won.
  h.tapHub("BoardButton");
  ASSERT_TRUE(h.settled());
  ASSERT_EQ(h.takeFirstStoryHunt(), 101);
  EXPECT_EQ(h.story().tribueHuntIndex, 1);
  ASSERT_TRUE(h.botPlaysTheHunt());
  EXPECT_EQ(h.story().tribueHuntIndex, 0);
  EXPECT_EQ(h.player().tutorialState, 12);  // story hunt 1 done, stage 2
  ASSERT_TRUE(h.settled());

  // The equipment lesson, waiting since the stage began: the bag tab marked, then the fourth box
  // of its list; equipping from it writes the lesson's mark.
  h.tapHub("EquipButton");
  ASSERT_TRUE(h.settled());
  GameObject& bag = *h.hub()->gameObject().find("Equip/Items/Bag");
  ASSERT_TRUE(bag.find("Attention"));
  h.picture("hub-equipment-lesson.png");
  h.tap(bag);
  EXPECT_FALSE(bag.find("Attention"));
  GameObject& fourth = *h.hub()->gameObject().find("Equip/Items/Grid/Box3");
  ASSERT_TRUE(fourth.find("Attention"));
  h.tap(fourth);
  EXPECT_FALSE(fourth.find("Attention"));
  EXPECT_EQ(h.player().tutorialState, 512);
  // Shown once: the menu opened again has no marker.
  h.tapHub("EquipButton");
  ASSERT_TRUE(h.settled());
  h.tapHub("EquipButton");
  ASSERT_TRUE(h.settled());
  EXPECT_FALSE(bag.find("Attention"));

  // The rest of the stage's story hunts, then the first of stage 3; its win brings the story's
  // next message, whose next control opens the first skill tree and the five menu lessons. A
  // lost hunt leaves the story where it was and is taken again, as a player would.
  for (const auto& [hunt, state] : std::vector<std::pair<int, int>>{{102, 2512}, {105, 32512}, {108, 13}}) {
    SCOPED_TRACE(hunt);
    for (int tries = 0; tries < 3 && h.player().tutorialState != state; ++tries) {
      ASSERT_EQ(h.takeFirstStoryHunt(), hunt);
      ASSERT_TRUE(h.botPlaysTheHunt());
      ASSERT_TRUE(h.settled());
    }
    EXPECT_EQ(h.player().tutorialState, state);
  }
  ASSERT_EQ(h.hub()->menus().MenuMode, HubMenus::kTutorial);
  EXPECT_EQ(h.hub()->gameObject().find("Tutorial/Message/Text")->getComponent<Text>()->text(), h.message(18));
  h.tapHub("Tutorial/Next");
  ASSERT_TRUE(h.settled());
  EXPECT_EQ(h.player().tutorialState, 123);
  EXPECT_EQ(h.player().skillsEquipped, (std::vector<int>{10}));

  // Each menu lesson comes up the first time its menu opens and goes at the menu's first use.
  struct Lesson {
    const char *button, *panel, *use;
    int stateAfter;
  };
  const Lesson lessons[] = {{"SkillButton", "Skills", "Skills/Page0/Skill1", 3123},
                            {"ScoutButton", "Scout", "Scout/Type1", 43123},
                            {"CraftButton", "Craft", "Craft/Bows", 543123},
                            {"BookButton", "Book", "Book/Category0", 6543123},
                            {"ShopButton", "Shop", "Shop/Consumables", 76543123}};
  for (const Lesson& l : lessons) {
    SCOPED_TRACE(l.panel);
    h.tapHub(l.button);
    ASSERT_TRUE(h.settled());
    GameObject* overlay = h.hub()->gameObject().find(std::string(l.panel) + "/HubTutorial");
    ASSERT_TRUE(overlay);
    if (l.stateAfter == 3123) h.picture("hub-skills-lesson.png");
    Ref<GameObject> shown = overlay;
    h.tapHub(l.use);
    h.engine.runFrames(5);
    EXPECT_FALSE(shown);
    EXPECT_EQ(h.player().tutorialState, l.stateAfter);
    h.tapHub(l.button);
    ASSERT_TRUE(h.settled());
    h.tapHub(l.button);
    ASSERT_TRUE(h.settled());
    EXPECT_FALSE(h.hub()->gameObject().find(std::string(l.panel) + "/HubTutorial"));  // once only
    h.tapHub(l.button);
    ASSERT_TRUE(h.settled());
  }
  // All five done: the board is marked, and its story hunts go on.
  EXPECT_TRUE(h.hub()->gameObject().find("BoardButton/Attention"));
}

// The attack targets' count is class-wide and kept from an earlier training in the same run: a
// new training still waits for an arrow of its own before it goes home.
TEST(GuidedHuntAgain, ASecondTrainingInTheSameRunWaitsForItsOwnArrow) {
  NewHunter h(Language{1, "English"});
  ASSERT_TRUE(h.scene);
  TutorialUi::shared(h.engine).numberTargetReached = 1;
  ASSERT_TRUE(app::HuntLaunch::boot(h.engine, *h.scene));
  ASSERT_TRUE(h.settled());
  h.tapHub("Login/Languages/Lang1");
  h.tapHub("Login/Start/GuestButton");
  ASSERT_TRUE(h.settled());
  h.tapHub("Tutorial/Next");
  ASSERT_TRUE(h.until([&] { return h.tutorial() && h.demo().activeInHierarchy(); }, 1200));
  h.engine.runFrames(60);
  for (int press = 0; press < 5; ++press) h.next();
  ASSERT_TRUE(h.target(false));
  const Vec2 walkRight{0.625f * kScreen.x, 0.25f * kScreen.y};
  h.fingers->add({{0, 0, TouchPhase::Began, walkRight}});
  ASSERT_TRUE(h.until([&] { return !h.target(false); }, 900));
  h.fingers->add({{0, 0, TouchPhase::Ended, walkRight}});
  h.engine.runFrames(180);
  ASSERT_TRUE(h.target(true));
  EXPECT_TRUE(h.tutorial());
  EXPECT_EQ(UiManager::shared(h.engine).sceneState, "Game");
  EXPECT_EQ(h.player().tutorialState, 0);
  const Vec3 board = h.target(true)->transform().position();
  for (int shot = 0; shot < 4 && h.target(true); ++shot) h.shootAt(board);
  EXPECT_FALSE(h.target(true));
  ASSERT_TRUE(h.until([&] { return h.hub() && UiManager::shared(h.engine).sceneState == "Home"; }, 900));
  EXPECT_EQ(h.player().tutorialState, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, GuidedHunt, ::testing::Values(Language{1, "English"}, Language{2, "Chinese"}),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
}  // namespace tf::test
