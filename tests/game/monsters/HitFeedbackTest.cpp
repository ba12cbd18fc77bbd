// What a hunter sees and hears of a hit and a kill on the practice dummy, with real arrows:
// the struck part's flash, a critical hit's number and sound, a death that plays out after the
// kill has been counted, and the drops flying to the hunter.
#include "tests/game/monsters/DamageHunt.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/huntflow/LootFlight.h"
#include "game/monsters/DeathFade.h"
#include "game/monsters/HitFlash.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct HitFeedback : DamageHunt {
  HitFeedback() : DamageHunt("hit-feedback", -6) {}

  EnemyState& spawn() {
    EnemyState& m = phone.spawn(4);
    frames(2);
    return m;
  }
  void shoot(EnemyState& m, const std::string& child) {
    const Vec3 from = DamagePhone::aimFrom(DamagePhone::worldOf(m, child), 3.0f, 25.0f);
    phone.loose(*p, from, 25.0f, true);
  }
  bool runUntil(const std::function<bool()>& done, int frames = 240) { return phone.engine.runUntil(done, frames); }
  GameObject* latestNumber() {
    GameObject* found = nullptr;
    GameObject& ui = phone.ui->gameObject();
    for (std::size_t i = 0; i < ui.childCount(); ++i)
      if (ui.child(i)->name() == "DamageNumber" && !ui.child(i)->isPendingDestroy()) found = ui.child(i);
    return found;
  }
  std::vector<GameObject*> loot() {
    std::vector<GameObject*> out;
    for (LootFlight* f : phone.engine.scene().findObjectsOfType<LootFlight>()) out.push_back(&f->gameObject());
    return out;
  }
};

TEST_F(HitFeedback, AHitFlashesTheStruckBodyForAMomentButNotItsShadow) {
  p->stats().critialChance = -10;
  EnemyState& dummy = spawn();
  shoot(dummy, "Body/Torso");
  targetHitZone& torso = DamagePhone::zone(dummy, "Torso");
  ASSERT_TRUE(runUntil([&] { return !torso.arrows.empty(); }));
  auto* flash = torso.getComponent<HitFlash>();
  ASSERT_NE(flash, nullptr);
  ASSERT_FALSE(flash->renderers().empty());
  auto* shadow = dummy.gameObject().find("Shadow")->getComponent<SpriteRenderer>();
  for (const Ref<SpriteRenderer>& r : flash->renderers()) {
    EXPECT_GT(r->flash(), 0.3f) << r->gameObject().name();
    EXPECT_NE(r.get(), shadow);
  }
  EXPECT_EQ(shadow->flash(), 0.0f);
  EXPECT_GT(dummy.gameObject().find("Body")->getComponent<SpriteRenderer>()->flash(), 0.3f);
  // Gone again within a fifth of a second of game time.
  frames(12);
  for (const Ref<SpriteRenderer>& r : flash->renderers()) EXPECT_EQ(r->flash(), 0.0f) << r->gameObject().name();
}

TEST_F(HitFeedback, ACriticalHitsNumberGrowsLargerInItsOwnColourWithItsOwnSound) {
  struct Case {
    float chance;
    bool critical;
  };
  AudioSource& sound = *phone.ui->panels().criticalSound;
  Color ordinaryFace;
  for (const Case c : {Case{-10, false}, Case{10, true}}) {
    p->stats().critialChance = c.chance;
    EnemyState& dummy = spawn();
    sound.stop();
    shoot(dummy, "Body/Torso");
    ASSERT_TRUE(runUntil([&] { return latestNumber() != nullptr; })) << c.critical;
    Ref<GameObject> number = latestNumber();
    const Color face = number->child(0)->getComponent<Text>()->color();
    EXPECT_EQ(sound.isPlaying(), c.critical);
    float largest = 0;
    while (number) {
      largest = std::max(largest, number->transform().localScale().x);
      frames(1);
    }
    if (c.critical) {
      EXPECT_GT(largest, 1.4f);
      EXPECT_NE(face, ordinaryFace);
    } else {
      EXPECT_LT(largest, 1.01f);
      ordinaryFace = face;
    }
    dummy.instantDeath();
    frames(2);
  }
}

TEST_F(HitFeedback, TheKillCountsAtOnceWhileTheBodyFallsAndFadesBeforeItIsRemoved) {
  p->stats().critialChance = -10;
  EnemyState& dummy = spawn();
  dummy.remainHp.set(5);
  shoot(dummy, "Body/Torso");
  IngameMenu& menu = phone.menu();
  ASSERT_TRUE(runUntil([&] { return dummy.die; }));
  // Counted and paid in the step the death began, as before there was anything to watch.
  EXPECT_EQ(menu.monsterNumnberHunted[0], 1);
  const int pay = dummy.moneyReward;  // the monster is gone before the last checks
  EXPECT_EQ(menu.moneyReward, pay);
  EXPECT_TRUE(menu.successPanel->gameObject().activeSelf());
  const double died = now();

  Ref<GameObject> body = &dummy.gameObject();
  Ref<DeathFade> fade = dummy.getComponent<DeathFade>();
  ASSERT_TRUE(fade);
  auto* sack = dummy.gameObject().find("Body/Sack")->getComponent<SpriteRenderer>();
  const float authored = sack->color().a;
  double fadeBegan = -1, faded = -1;
  float last = 1;
  while (body) {
    const float o = fade->opacity();
    EXPECT_LE(o, last + 1e-6f);  // only ever fainter
    last = o;
    EXPECT_NEAR(sack->color().a, authored * o, 1e-5f);
    if (o < 1 && fadeBegan < 0) fadeBegan = now();
    if (o <= 0 && faded < 0) faded = now();
    ASSERT_LT(now() - died, 5.0) << "the body was never removed";
    frames(1);
  }
  const double removed = now();
  // Seen whole for a good part of the fall, invisible by the time the animation removes it.
  EXPECT_GT(fadeBegan - died, 0.4);
  ASSERT_GT(faded, 0);
  EXPECT_LT(faded, removed);
  EXPECT_GT(removed - died, 1.0);
  // One kill, however long the body took to go.
  EXPECT_EQ(menu.monsterNumnberHunted[0], 1);
  EXPECT_EQ(menu.moneyReward, pay);
}

TEST_F(HitFeedback, TheDropsOfAKillFlyToTheHunterAndAreGone) {
  p->stats().critialChance = -10;
  EnemyState& dummy = spawn();
  dummy.remainHp.set(5);
  shoot(dummy, "Body/Torso");
  ASSERT_TRUE(runUntil([&] { return dummy.die; }));
  const std::vector<GameObject*> flying = loot();
  ASSERT_EQ(flying.size(), phone.menu().materialGained.size());
  ASSERT_FALSE(flying.empty());
  std::vector<Ref<GameObject>> drops(flying.begin(), flying.end());
  const float hunterX = p->transform().position().x;
  const float startGap = std::fabs(drops[0]->transform().position().x - hunterX);
  frames(30);
  ASSERT_TRUE(drops[0]);
  EXPECT_LT(std::fabs(drops[0]->transform().position().x - hunterX), startGap);
  EXPECT_TRUE(runUntil([&] { return std::none_of(drops.begin(), drops.end(), [](auto& d) { return bool(d); }); }, 120));
}

}  // namespace
}  // namespace tf::test
