// Every consumable used from the item bar in the game's own hunt scene, by touches: the bar opened
// with its toggle, the slot tapped. The effect object appears on the hunter, plays its own sound
// and its own particles, does what its name says, and removes itself after its time. With
// TF_PICTURES naming a folder each effect is also drawn there as a PNG.
#include "app/hunt/HuntLaunch.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/OffscreenRun.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/player/itemUsage.h"
#include "game/scene/GameComponents.h"
#include "game/scene/GameScene.h"
#include "tests/game/LiveTouches.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace tf::test {
namespace {

constexpr Vec2 kScreen{1280, 720};

// What a fresh hunter carries into the hunt before anything is used.
struct Before {
  float rawDamageExtraPercent, critialChance, coatingEffectiveness;
  int defence;
};

struct EffectCheck {
  double removedAfter;                    // seconds the effect object stays
  std::function<void(PlayerState&)> set;  // the state the item is used in
  std::function<void(PlayerState&, const Before&)> expect;
};

void hurt(PlayerState& p, int hp) { p.vitals().HP = p.vitals().RecoverableHP = hp; }

const std::map<std::string, EffectCheck>& checks() {
  static const std::map<std::string, EffectCheck> table = {
      {"Potion",
       {1.5, [](PlayerState& p) { hurt(p, 30); },
        [](PlayerState& p, const Before&) {
          EXPECT_EQ(p.vitals().HP, 70);
          EXPECT_EQ(p.vitals().RecoverableHP, 70);
        }}},
      {"Double Potion",
       {3, [](PlayerState& p) { hurt(p, 15); },
        [](PlayerState& p, const Before&) {
          EXPECT_EQ(p.vitals().HP, 95);
          EXPECT_EQ(p.vitals().RecoverableHP, 95);
        }}},
      {"Full Potion",
       {2,
        [](PlayerState& p) {
          hurt(p, 10);
          p.vitals().posioned = true;
        },
        [](PlayerState& p, const Before&) {
          EXPECT_EQ(p.vitals().HP, 100);
          EXPECT_FALSE(p.vitals().posioned);
        }}},
      {"Antidote",
       {1.5,
        [](PlayerState& p) {
          hurt(p, 50);
          p.vitals().posioned = true;
        },
        [](PlayerState& p, const Before&) {
          EXPECT_FALSE(p.vitals().posioned);
          EXPECT_EQ(p.vitals().HP, 50);
        }}},
      {"Energy Juice",
       {1.5, [](PlayerState&) {},
        [](PlayerState& p, const Before&) {
          EXPECT_EQ(p.getComponent<PlayerMovement>()->staminaCost, (std::array<float, 6>{}));
        }}},
      {"Power Drink",
       {3, [](PlayerState&) {},
        [](PlayerState& p, const Before& b) {
          EXPECT_FLOAT_EQ(p.stats().rawDamageExtraPercent, b.rawDamageExtraPercent + 0.5f);
        }}},
      {"Critical Drink",
       {3, [](PlayerState&) {},
        [](PlayerState& p, const Before& b) { EXPECT_FLOAT_EQ(p.stats().critialChance, b.critialChance + 0.2f); }}},
      {"Defence Drink",
       {3, [](PlayerState&) {},
        [](PlayerState& p, const Before& b) {
          ASSERT_GT(b.defence, 3);  // enough armour for the 30 % to show
          EXPECT_EQ(p.stats().defence, b.defence + static_cast<int>(0.3f * static_cast<float>(b.defence)));
        }}},
      {"Power Coating",
       {2, [](PlayerState&) {},
        [](PlayerState& p, const Before& b) {
          EXPECT_FLOAT_EQ(p.stats().powerCloatingMultipler, b.coatingEffectiveness * 0.2f + 0.2f);
        }}},
      {"Critical Coating",
       {2, [](PlayerState&) {},
        [](PlayerState& p, const Before& b) {
          EXPECT_FLOAT_EQ(p.stats().criticalCloatingChance, b.coatingEffectiveness * 0.1f + 0.1f);
        }}},
      {"Poison Coating",
       {2, [](PlayerState&) {},
        [](PlayerState& p, const Before& b) {
          EXPECT_FLOAT_EQ(p.stats().posioncloatingDamage, b.coatingEffectiveness * 10 + 10);
        }}},
  };
  return table;
}

struct Consumable {
  int index;
  const char* effect;
};

void PrintTo(const Consumable& c, std::ostream* os) { *os << c.index << " " << c.effect; }

// A hunter in the first forest hunt, whose monsters never attack, carrying the consumable.
struct HunterWithItems {
  GameSceneOptions options;
  Engine engine;
  std::shared_ptr<LiveTouches> fingers = std::make_shared<LiveTouches>(kScreen);
  std::optional<GameScene> scene;

  explicit HunterWithItems(const std::string& name)
      : options{TF_ASSET_DIR, scenarioFolder("item-bar-" + name), 3, false, 0}, engine(GameScene::config(options)) {
    Input::of(engine).setSource(fingers);
    scene = GameScene::build(engine, options);
  }
  UiManager& ui() { return *scene->ui; }
  PlayerState& player() { return *ui().getPlayer(); }
  bool until(const std::function<bool()>& done, int frames = 600) { return engine.runUntil(done, frames); }

  bool hunting() {
    return UiManager::shared(engine).sceneState == "Game" && EnemyController::shared(engine).gameInProgess &&
           PlayerMovement::shared(engine).gameStart && !ui().curtain().loadLeft->gameObject().activeSelf();
  }
  // A finger taps the middle of the control.
  void press(GameObject& control) {
    const Vec2 p = control.getComponent<RectTransform>()->screenRect().center();
    fingers->add({{0, 0, TouchPhase::Began, p}, {0.04, 0, TouchPhase::Ended, p}});
  }
  // The next tap comes well after the tap window.
  void tap(GameObject& control) {
    press(control);
    engine.runFrames(20);
  }
  GameObject& hud(const char* path) { return *ui().gameObject().find(std::string("HuntHud/") + path); }
  // The toggle until the slots stand open: a tap that only folds a bar already counted as open
  // is followed by one more.
  bool openBar() {
    GameObject& slot = hud("Item0");
    for (int taps = 0; taps < 2 && !slot.activeSelf(); ++taps) tap(hud("ItemToggle"));
    return until([&] { return slot.activeSelf() && slot.transform().localScale().x > 0.98f; }, 60);
  }
};

struct ItemBarHunt : ::testing::TestWithParam<Consumable> {};

TEST_P(ItemBarHunt, UsedFromTheBarItShowsAndSoundsItsOwnEffectDoesItAndGoes) {
  const Consumable c = GetParam();
  const auto check = checks().find(c.effect);
  ASSERT_NE(check, checks().end()) << c.effect;
  log::LogCapture capture;
  HunterWithItems h(std::to_string(c.index));
  ASSERT_TRUE(h.scene);
  ASSERT_TRUE(app::HuntLaunch::boot(h.engine, *h.scene));
  h.player().itemsEquipped = {100 + c.index, -1, -1};
  std::string error;
  ASSERT_TRUE(app::HuntLaunch::start(h.engine, *h.scene, {1, 1}, error)) << error;
  ASSERT_TRUE(h.until([&] { return h.hunting(); }, 60 * 60));
  PlayerState& p = h.player();
  const Before before{p.stats().rawDamageExtraPercent, p.stats().critialChance, p.stats().coatingEffectiveness,
                      p.stats().defence};

  ASSERT_TRUE(h.openBar());
  check->second.set(p);
  EXPECT_TRUE(p.gameObject().getComponentsInChildren<itemUsage>().empty());
  h.press(h.hud("Item0"));
  ASSERT_TRUE(h.until([&] { return !p.gameObject().getComponentsInChildren<itemUsage>().empty(); }, 20));
  const double used = h.engine.time().frameTime();
  EXPECT_EQ(p.itemsEquipped[0], -1);  // the only one was used up
  check->second.expect(p, before);
  h.engine.runFrames(20);
  const std::vector<itemUsage*> made = p.gameObject().getComponentsInChildren<itemUsage>();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->effect, c.effect);
  GameObject& fx = made[0]->gameObject();
  EXPECT_EQ(fx.parent(), &p.gameObject());
  auto* sound = fx.getComponent<AudioSource>();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->clip());
  EXPECT_EQ(sound->clip()->name, "OtherItems/Effects/Sounds/Item" + std::to_string(c.index));
  EXPECT_TRUE(sound->isPlaying());
  int particles = 0;
  for (const ParticleSystem* ps : fx.getComponentsInChildren<ParticleSystem>()) particles += ps->particleCount();
  EXPECT_GT(particles, 10);  // a third of a second in, the look is well under way
  if (const char* pictures = std::getenv("TF_PICTURES")) {
    OffscreenRun::screenshot(h.engine, kScreen, 1,
                             std::filesystem::path(pictures) / ("item-" + std::to_string(c.index) + ".png"));
    Input::of(h.engine).setSource(h.fingers);
  }

  // It plays out and removes itself after its effect's time.
  Ref<GameObject> alive = &fx;
  ASSERT_TRUE(h.until([&] { return !alive; }, 5 * 60));
  EXPECT_NEAR(h.engine.time().frameTime() - used, check->second.removedAfter, 0.1);
  check->second.expect(p, before);  // the drinks and coatings last beyond their object
  for (const log::Entry& e : capture.entries()) EXPECT_LT(e.level, log::Level::Error) << e.text;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ItemBarHunt,
    ::testing::Values(Consumable{0, "Power Drink"}, Consumable{1, "Critical Drink"}, Consumable{2, "Defence Drink"},
                      Consumable{3, "Full Potion"}, Consumable{4, "Power Drink"}, Consumable{5, "Defence Drink"},
                      Consumable{6, "Potion"}, Consumable{7, "Double Potion"}, Consumable{8, "Energy Juice"},
                      Consumable{9, "Full Potion"}, Consumable{10, "Power Coating"}, Consumable{11, "Critical Coating"},
                      Consumable{12, "Poison Coating"}, Consumable{13, "Power Coating"},
                      Consumable{14, "Poison Coating"}, Consumable{15, "Antidote"}),
    [](const ::testing::TestParamInfo<Consumable>& info) { return "Item" + std::to_string(info.param.index); });

// No two consumables share a sound or a look: every template's clip is its own, and so is the
// set of colours its emitters start with.
TEST(ItemBarLooks, EveryConsumableSoundsAndLooksItsOwn) {
  EngineConfig config;
  config.assetRoot = TF_ASSET_DIR;
  Engine engine(config);
  registerGameComponents(engine);
  std::set<std::string> sounds;
  std::set<std::vector<std::array<float, 4>>> looks;
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    GameObject& fx =
        engine.assets().load<Prefab>("OtherItems/Effects/Item" + std::to_string(i))->instantiate(engine.scene());
    auto* sound = fx.getComponent<AudioSource>();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->clip());
    EXPECT_TRUE(sound->playOnAwake());
    EXPECT_GT(sound->clip()->length(), 0.2f);
    sounds.insert(sound->clip()->name);
    std::vector<std::array<float, 4>> colours;
    for (const ParticleSystem* ps : fx.getComponentsInChildren<ParticleSystem>()) {
      EXPECT_TRUE(ps->playOnAwake);
      EXPECT_FALSE(ps->looping);
      EXPECT_LE(ps->duration + ps->startLifetime, 1.5f + 1e-4f);  // played out before the soonest removal
      colours.push_back({ps->startColor.r, ps->startColor.g, ps->startColor.b, ps->startColor.a});
    }
    EXPECT_FALSE(colours.empty());
    looks.insert(colours);
    engine.scene().destroy(fx);
  }
  EXPECT_EQ(sounds.size(), 16u);
  EXPECT_EQ(looks.size(), 16u);
}

}  // namespace
}  // namespace tf::test
