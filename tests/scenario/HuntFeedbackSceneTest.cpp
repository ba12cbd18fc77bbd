// The first forest hunt in the whole game scene, played by the hunter bot through touches, as
// a player meets it: the targets on the HUD, a hit that flashes with its number, a death that
// plays out, and the result screen of a won and of a failed hunt with its title. With
// TF_PICTURES set to a folder, each moment is also drawn there as a picture.
#include "app/hunt/HuntLaunch.h"
#include "app/hunt/HunterBot.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/OffscreenRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Catalogue.h"
#include "game/data/CataloguePaths.h"
#include "game/data/languageInfo.h"
#include "game/huntflow/HuntObjectives.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/RewardReveal.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/DeathFade.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/HitFlash.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"
#include "tests/game/LiveTouches.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace tf::test {
namespace {

constexpr Vec2 kScreen{1280, 720};

struct ForestHunt {
  GameSceneOptions options;
  Engine engine;
  std::optional<GameScene> scene;
  std::shared_ptr<InputSource> fingers;  // the bot's, or still ones
  const char* pictures = std::getenv("TF_PICTURES");

  explicit ForestHunt(const std::string& name)
      : options{TF_ASSET_DIR, scenarioFolder("feedback-" + name), 2, false, 0}, engine(GameScene::config(options)) {
    scene = GameScene::build(engine, options);
  }
  UiManager& ui() { return *scene->ui; }
  IngameMenu& menu() { return *ui().ingGameMenu; }
  PlayerState& player() { return *ui().getPlayer(); }
  bool until(const std::function<bool()>& done, int frames) { return engine.runUntil(done, frames); }

  bool start() {
    use(std::make_shared<app::HunterBot>(engine, ui()));  // from the first frame, as the runner has it
    if (!app::HuntLaunch::boot(engine, *scene)) return false;
    std::string error;
    if (!app::HuntLaunch::start(engine, *scene, {1, 1}, error)) return false;
    return until(
        [&] { return UiManager::shared(engine).sceneState == "Game" && EnemyController::shared(engine).gameInProgess; },
        60 * 60);
  }
  void use(std::shared_ptr<InputSource> source) {
    fingers = std::move(source);
    Input::of(engine).setSource(fingers);
  }
  void picture(const std::string& name) {
    if (!pictures) return;
    OffscreenRun::screenshot(engine, kScreen, 2, std::filesystem::path(pictures) / name);
    Input::of(engine).setSource(fingers);  // the picture's run puts a still source in
  }
  // Cell r.c of the table of the hunter's language.
  std::string cell(int row, int column) {
    static const char* const files[] = {"English", "Chinese", "ChineseT", "Japanese"};
    const int language = player().languageindex >= 1 && player().languageindex <= 4 ? player().languageindex : 1;
    const auto rows = Catalogue::load<languageInfo>(engine.assets(), CataloguePaths::language(files[language - 1]));
    const languageInfo& r = rows.at(static_cast<std::size_t>(row));
    const std::string* cells[] = {&r.Ingame1, &r.Ingame2, &r.Ingame3, &r.Ingame4, &r.Ingame5, &r.Ingame6};
    return *cells[column - 1];
  }
  bool resultShown() { return menu().gameObject().activeInHierarchy() && menu().home->gameObject().activeSelf(); }
};

TEST(HuntFeedbackScene, AWonForestHuntShowsItsTargetsHitsDeathAndRewards) {
  ForestHunt h("won");
  ASSERT_TRUE(h.start());
  Scene& scene = h.engine.scene();

  // The targets on the HUD from the first frame of play.
  auto* objectives = scene.findObjectOfType<HuntObjectives>();
  ASSERT_NE(objectives, nullptr);
  EXPECT_TRUE(objectives->gameObject().activeInHierarchy());
  GameObject& first = objectives->slots[0]->gameObject();
  ASSERT_TRUE(first.activeSelf());
  const std::string needed = std::to_string(h.menu().monsterNumnbers[0]);
  h.engine.frame();
  EXPECT_EQ(first.child(0)->getComponent<Text>()->text(), "0/" + needed);

  // Played to its end; each moment is looked at the first time it comes.
  const Camera* camera = Camera::main(h.engine);
  ASSERT_NE(camera, nullptr);
  auto inView = [&](const GameObject& go) {
    return std::fabs(go.transform().position().x - camera->transform().position().x) < 6 * camera->aspect() - 1;
  };
  // A hit: the struck part still lit while its number grows.
  auto lit = [&] {
    bool flashing = false, number = false;
    for (HitFlash* f : scene.findObjectsOfType<HitFlash>())
      flashing = flashing || (f->remaining() > HitFlash::kLength / 3 && inView(f->gameObject()));
    GameObject& ui = h.ui().gameObject();
    for (std::size_t i = 0; i < ui.childCount(); ++i)
      number = number || (ui.child(i)->name() == "DamageNumber" && ui.child(i)->transform().localScale().x > 0.2f);
    return flashing && number;
  };
  // A death on its way: counted already, the body still there and half faded.
  auto halfGone = [&]() -> EnemyState* {
    for (DeathFade* f : scene.findObjectsOfType<DeathFade>())
      if (f->opacity() < 0.8f && f->opacity() > 0.3f && inView(f->gameObject())) return f->getComponent<EnemyState>();
    return nullptr;
  };
  auto& inProgress = EnemyController::shared(h.engine).gameInProgess;
  bool hit = false, death = false, counted = false;
  for (int frame = 0; frame < 60 * 240 && !h.resultShown(); ++frame) {
    h.engine.frame();
    if (!hit && lit()) {
      hit = true;
      h.picture("hit-flash-and-number.png");
    }
    if (EnemyState* dying = death ? nullptr : halfGone()) {
      death = true;
      EXPECT_TRUE(dying->die);
      EXPECT_FALSE(dying->gameObject().isPendingDestroy());
      h.picture("death-in-progress.png");
    }
    // The targets' count on the HUD once a target is down, while the hunt goes on.
    if (!counted && inProgress && h.menu().monsterNumnberHunted[0] > 0) {
      counted = true;
      h.engine.frame();
      EXPECT_EQ(first.child(0)->getComponent<Text>()->text(),
                std::to_string(h.menu().monsterNumnberHunted[0]) + "/" + needed);
      h.picture("objectives-hud.png");
    }
  }
  EXPECT_TRUE(hit) << "no arrow struck a monster in view";
  EXPECT_TRUE(death) << "no monster died in view";
  EXPECT_TRUE(counted);
  // The result screen: won in its title, the rewards popped in one by one.
  ASSERT_TRUE(h.until([&] { return h.resultShown(); }, 60 * 240))
      << "the hunt was not won: " << h.menu().monsterNumnberHunted[0] << "/" << h.menu().monsterNumnbers[0]
      << " hunted, hit points " << h.player().vitals().HP << ", in progress "
      << EnemyController::shared(h.engine).gameInProgess;
  // Hands off, or the bot takes the hunter home before the rewards are all out.
  h.use(std::make_shared<LiveTouches>(kScreen));
  EXPECT_EQ(h.menu().title->text(), h.cell(19, 2));
  auto* reveal = h.menu().getComponent<RewardReveal>();
  ASSERT_NE(reveal, nullptr);
  ASSERT_TRUE(h.until([&] { return !reveal->revealing(); }, 600));
  EXPECT_TRUE(h.resultShown());
  GameObject& panel = h.menu().gameObject();
  ASSERT_GT(panel.childCount(), 9u);
  for (std::size_t i = 9; i < panel.childCount(); ++i) {
    GameObject& tile = *panel.child(i);
    EXPECT_FLOAT_EQ(tile.transform().localScale().x, 1) << i;
    EXPECT_NE(tile.getComponent<Image>()->sprite(), nullptr) << i;
    EXPECT_FALSE(tile.child(2)->getComponent<Text>()->text().empty()) << i;  // its name
  }
  h.picture("results-won.png");
}

TEST(HuntFeedbackScene, AFailedHuntSaysSoInItsTitle) {
  ForestHunt h("failed");
  ASSERT_TRUE(h.start());
  h.engine.runFrames(60);
  h.player().vitals().HP = 0;
  ASSERT_TRUE(h.until([&] { return h.resultShown(); }, 60 * 10));
  EXPECT_EQ(h.menu().title->text(), h.cell(19, 3));
  EXPECT_FALSE(h.menu().moneyDisplay->gameObject().activeSelf());
  h.picture("results-failed.png");
}

}  // namespace
}  // namespace tf::test
