#pragma once
// One phone for damage scenarios: the game's own assets (the hunter, the practice dummy, the
// hazards, the game manager with its HUD and in-hunt menu) with a small home hub, hosting a
// network game whose player is the real hunter, on a ground strip under a follow camera. Arrows
// are loosed the way the bow looses them, with the player's own inputs.
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/IngameMenu.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/targetHitZone.h"
#include "game/player/ArrowMovement.h"
#include "game/player/BowAim.h"
#include "game/player/PlayerMovement.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"
#include "tests/game/AssetOverlay.h"
#include "tests/game/TestPhone.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace tf::test {

// The game's assets with a bare home hub in place of the real one, and the damage fixtures
// under "Fixtures", once per test process.
inline const std::filesystem::path& damageAssets() {
  static const AssetOverlay overlay = [] {
    const std::filesystem::path assets = TF_ASSET_DIR, fixtures = TF_FIXTURE_DIR;
    AssetOverlay o("damage");
    o.mirror(assets, "", {"UI"}).mirror(assets / "UI", "UI", {"HomeScreen.prefab"});
    o.link("UI/HomeScreen.prefab", fixtures / "core/UI/HomeScreen.prefab").link("Fixtures", fixtures / "damage");
    return o;
  }();
  return overlay.root();
}

struct DamagePhone : TestPhone {
  static constexpr const char* kDummy = "Monsters/Dummy/PracticeDummy";

  std::shared_ptr<const Prefab> arrowPrefab;

  explicit DamagePhone(const std::string& name, std::uint64_t seed = 7)
      : TestPhone({"damage", name, damageAssets(), seed}) {
    addGround();
    addCamera(6);
    addNetwork("Player/Player");
    for (const char* p : {kDummy, "Fixtures/Monsters/BossDummy"})
      network->registerPrefab(engine.assets().load<Prefab>(p));
    addMapControllers();
    addGameManager();
    arrowPrefab = engine.assets().load<Prefab>("Player/00/00Arrow");
  }

  PlayerMovement& movement() { return *player()->getComponent<PlayerMovement>(); }
  IngameMenu& menu() { return *ui->ingGameMenu; }
  std::shared_ptr<const Sprite> dummyPortrait() { return engine.assets().load<Sprite>("Monsters/Dummy/Portrait"); }

  // The hunt is on with the dummy as its one target; the hunter stands at x.
  void hunt(float x = -6) {
    menu().setHuntInfo({0, -1, -1}, {1, 0, 0}, {dummyPortrait(), nullptr, nullptr});
    EnemyController::shared(engine).gameInProgess = true;
    PlayerMovement::shared(engine).gameStart = true;
    player()->transform().setPosition({x, 0, 0});
    camera->setFollow(&player()->transform());
    // Past the equipment statistics the player applies 5 s after it starts, so that values a
    // test sets stay set.
    engine.runUntil([&] { return engine.time().frameTime() > 6; }, 600);
    engine.runFrames(2);
  }

  // On the host: a dummy from its registered prefab at x on the ground, spawned everywhere.
  EnemyState& spawn(float x, const std::string& path = kDummy, void (*tune)(EnemyState&) = nullptr) {
    GameObject& go = network->instantiate(*network->findPrefab(path));
    go.transform().setPosition({x, 0, 0});
    if (tune) tune(*go.getComponent<EnemyState>());
    network->spawn(go);
    return *go.getComponent<EnemyState>();
  }

  static targetHitZone& zone(EnemyState& m, const std::string& name) {
    return *m.gameObject().find("Body/" + name)->getComponent<targetHitZone>();
  }
  static Vec3 worldOf(EnemyState& m, const std::string& child) {
    return m.gameObject().find(child)->transform().position();
  }

  // An arrow loosed level from `from` at speed (toward +x, or -x for a negative speed) with the
  // given player's inputs for a charge level and arrow number, as the bow looses it. real:
  // loosed by this phone's own hunter. tune changes the arrow's template values (its bow's
  // damages) before it is loosed.
  ArrowMovement& loose(PlayerState& by, Vec3 from, float speed, bool real, int chargeLevel = 1, int arrowNumber = 0,
                       const std::function<void(ArrowMovement&)>& tune = {}) {
    GameObject& go = arrowPrefab->instantiate(engine.scene());
    auto& a = *go.getComponent<ArrowMovement>();
    if (tune) tune(a);
    const float dir = speed < 0 ? -1.0f : 1.0f;
    a.launch(from, BowAim::rotationForUp({-dir, 0}), {0.1f, 0.1f, 0.1f}, -speed * dir, real,
             by.getPlayerRawDamageExtra(chargeLevel), by.getPlayerCriticalInfo(chargeLevel),
             by.getPlayerElementalDamageExtra(), by.getPlayerPosionInfo(), by.extraArrowDamage(arrowNumber));
    return a;
  }

  // n arrows stuck in the zone at once, as if they had all just landed there.
  void stickArrows(targetHitZone& zone, int n) {
    for (int i = 0; i < n; ++i)
      zone.arrows.push_back(arrowPrefab->instantiate(engine.scene()).getComponent<ArrowMovement>());
  }

  // Where to loose from so that an arrow at speed reaches (target) after travelling dx along x
  // (from the right for a negative dx).
  static Vec3 aimFrom(Vec3 target, float dx, float speed) {
    const float t = std::fabs(dx / speed);
    const float drop = 0.5f * 9.81f * 3 * t * t;  // the arrow's gravity scale is 3
    return {target.x - dx, target.y + drop, 0};
  }
};

}  // namespace tf::test
