// The hunt's own scene and assets under fingers: a touch on a control of the interface is that
// control's alone, and a hunter brought back by a revive stands as he stood before his fall.
#include "app/hunt/HuntLaunch.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"
#include "tests/game/LiveTouches.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf::test {
namespace {

constexpr Vec2 kScreen{1280, 720};

struct HuntUnderFingers {
  GameSceneOptions options;
  Engine engine;
  std::shared_ptr<LiveTouches> fingers = std::make_shared<LiveTouches>(kScreen);
  std::optional<GameScene> scene;

  explicit HuntUnderFingers(const std::string& name)
      : options{TF_ASSET_DIR, scenarioFolder("hunt-touches-" + name), 3, false, 0}, engine(GameScene::config(options)) {
    Input::of(engine).setSource(fingers);
    scene = GameScene::build(engine, options);
  }

  UiManager& ui() { return *scene->ui; }
  PlayerMovement& hunter() { return *ui().getPlayer()->getComponent<PlayerMovement>(); }
  Vec3 where() { return hunter().gameObject().transform().position(); }

  // The forest's first hunt, and the hunter standing in it.
  bool start() {
    std::string error;
    if (!scene || !app::HuntLaunch::boot(engine, *scene) || !app::HuntLaunch::start(engine, *scene, {1, 1}, error))
      return false;
    if (!engine.runUntil([&] { return PlayerMovement::shared(engine).gameStart; }, 60 * 30)) return false;
    engine.runFrames(90);
    return true;
  }

  // A finger taps there; the frames pass with `each` looked at after every one.
  void tapAt(Vec2 p, const std::function<void()>& each = {}) {
    fingers->add({{0, 0, TouchPhase::Began, p}, {0.05, 0, TouchPhase::Ended, p}});
    for (int i = 0; i < 8; ++i) {
      engine.frame();
      if (each) each();
    }
  }
  Vec2 middleOf(GameObject& control) { return control.getComponent<RectTransform>()->screenRect().center(); }
};

TEST(HuntTouches, ATapOnOpenGroundAndASecondOneRollTheHunter) {
  HuntUnderFingers hunt("ground");
  ASSERT_TRUE(hunt.start());
  bool rolled = false;
  const auto watch = [&] { rolled = rolled || hunt.hunter().roll; };
  hunt.tapAt({640, 150}, watch);
  hunt.tapAt({640, 150}, watch);
  EXPECT_TRUE(rolled);
}

// The pause control, then Resume or Quit: each tap is the control's, none reaches the hunter,
// who neither rolls nor jumps nor walks.
TEST(HuntTouches, TapsOnThePauseMenuLeaveTheHunterWhereAndAsHeWas) {
  for (const char* leave : {"Resume", "Quit"}) {
    HuntUnderFingers hunt(leave);
    ASSERT_TRUE(hunt.start()) << leave;
    const Vec3 before = hunt.where();
    const bool facing = hunt.hunter().facingRight();
    bool moved = false;
    const auto watch = [&] {
      PlayerMovement& m = hunt.hunter();
      moved = moved || m.roll || m.jump || m.drawing() || m.horizontalMove != 0;
    };
    hunt.tapAt(hunt.middleOf(*hunt.ui().curtain().gamePlayUI->find("Pause")), watch);
    ASSERT_EQ(hunt.engine.time().timeScale(), 0.0f) << leave;
    IngameMenu& menu = *hunt.ui().ingGameMenu;
    Button& control = std::string(leave) == "Resume" ? *menu.resume : *menu.quit;
    hunt.tapAt(hunt.middleOf(control.gameObject()), watch);
    EXPECT_EQ(hunt.engine.time().timeScale(), 1.0f) << leave;
    for (int i = 0; i < 60; ++i) {
      hunt.engine.frame();
      watch();
    }
    EXPECT_FALSE(moved) << leave;
    EXPECT_EQ(hunt.hunter().facingRight(), facing) << leave;
    EXPECT_NEAR(hunt.where().x, before.x, 0.01f) << leave;
    EXPECT_TRUE(hunt.hunter().touches().BegintouchList.empty()) << leave;
    EXPECT_FALSE(hunt.hunter().touches().doupleTap) << leave;
  }
}

// The fall lowers the hips; the revive (the player's reset) stands him up on the ground line.
TEST(HuntTouches, AReviveStandsTheHunterUpAsHeStoodBeforeHisFall) {
  HuntUnderFingers hunt("revive");
  ASSERT_TRUE(hunt.start());
  GameObject& root = hunt.hunter().gameObject();
  Transform& hips = root.find("Body/Skeleton/Hips")->transform();
  const float standing = hips.position().y - root.transform().position().y;
  hunt.hunter().Die();
  hunt.engine.runFrames(90);
  ASSERT_LT(hips.position().y - root.transform().position().y, standing - 0.2f);  // down on the ground
  hunt.ui().getPlayer()->reset();
  hunt.engine.runFrames(30);
  EXPECT_NEAR(hips.position().y - root.transform().position().y, standing, 0.01f);
  EXPECT_FALSE(hunt.hunter().isDead());
}

}  // namespace
}  // namespace tf::test
