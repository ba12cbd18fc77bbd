// Beams, flame jets and the laser from their templates, against the real hunter.
#include "tests/game/hazards/HazardScene.h"

#include "engine/render/ParticleSystem.h"
#include "game/monsters/LongLazerMovement.h"
#include "game/monsters/RayCastDamageObject.h"
#include "game/monsters/flameThrowerDamge.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct RayHazards : HazardScene {
  RayHazards() : HazardScene("ray-hazards") {}
  Vec3 chest(float dx) { return p->transform().position() + Vec3{dx, 1.3f, 0}; }
};

TEST_F(RayHazards, ABeamHurtsTheHunterItReachesAndIdlesAfterItsWindow) {
  GameObject& go = make("Hazards/Beam/Beam", chest(-5));
  auto& beam = *go.getComponent<RayCastDamageObject>();
  const double start = now();
  ASSERT_TRUE(phone.engine.runUntil([&] { return p->vitals().HP < 100; }, 240));
  EXPECT_GE(now() - start, beam.startDelay);
  EXPECT_GE(beam.lineLength, 5 - 0.3f);  // it had grown out to the hunter
  EXPECT_EQ(p->vitals().HP, 100 - beam.damage - beam.thunderDamage);
  EXPECT_TRUE(beam.hitEffect->isPlaying());
  EXPECT_NEAR(beam.hitEffect->transform().position().x, p->transform().position().x, 0.01f);  // at the hurt box
  frames(200);                                                                                // past its live window
  const int after = p->vitals().HP;
  frames(120);
  EXPECT_EQ(p->vitals().HP, after);  // idle once the window is over
}

// Drawing the bow, the hunter does not flinch, so only the hit effect spaces the beam's hits.
TEST_F(RayHazards, WhileTheHunterDoesNotFlinchTheHitEffectSpacesTheHits) {
  phone.movement().bow().fastAttack = true;
  GameObject& go = make("Hazards/Beam/Beam", chest(-5));
  auto& beam = *go.getComponent<RayCastDamageObject>();
  std::vector<double> hits;
  int hp = p->vitals().HP;
  for (int i = 0; i < 200; ++i) {
    const bool wasPlaying = beam.hitEffect->isPlaying();
    frames(1);
    if (p->vitals().HP < hp) {
      EXPECT_FALSE(wasPlaying);
      hits.push_back(now());
      hp = p->vitals().HP;
    }
  }
  ASSERT_GE(hits.size(), 3u);
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], beam.hitEffect->duration - 1e-6);
}

TEST_F(RayHazards, ABeamWithoutAHitEffectNeverHurts) {
  GameObject& go = make("Hazards/Beam/Beam", chest(-5));
  go.getComponent<RayCastDamageObject>()->hitEffect = nullptr;
  frames(240);
  EXPECT_EQ(p->vitals().HP, 100);
}

TEST_F(RayHazards, ABeamOnAMonsterThatTurnedFiresTheOtherWay) {
  GameObject& monster = phone.engine.scene().createGameObject("TurnedMonster");
  monster.transform().setPosition(chest(5));
  monster.transform().setLocalScale({-1, 1, 1});  // facing -x
  make("Hazards/Beam/Beam", chest(5), &monster);
  ASSERT_TRUE(phone.engine.runUntil([&] { return p->vitals().HP < 100; }, 240));
}

// Three rays every frame of a sweep, but a sweep hurts a hunter once, whether the first hit
// makes it flinch or it stands its ground drawing the bow.
TEST_F(RayHazards, AFlameJetHurtsOncePerSweep) {
  for (const bool drawing : {false, true}) {
    SCOPED_TRACE(drawing ? "drawing" : "standing");
    p->reset();
    frames(120);
    phone.movement().bow().fastAttack = drawing;
    GameObject& go = make("Hazards/Flame/FlameJet", chest(-3));
    auto& jet = *go.getComponent<flameThrowerDamge>();
    const int oneRay = jet.damage + jet.fireDamge;
    ASSERT_TRUE(phone.engine.runUntil([&] { return p->vitals().HP < 100; }, 120));
    EXPECT_EQ(p->vitals().HP, 100 - oneRay);
    EXPECT_EQ(phone.movement().damaged, !drawing);
    // To the sweep's end, past any flinch and the window after it.
    ASSERT_TRUE(phone.engine.runUntil([&] { return jet.time >= jet.boundTime; }, 240));
    EXPECT_TRUE(p->vitals().hitable);
    EXPECT_EQ(p->vitals().HP, 100 - oneRay);
    // A new sweep on cue starts from its first length again, and hurts once more.
    jet.startRayCast();
    EXPECT_FLOAT_EQ(jet.lineLength, jet.startLineLength);
    EXPECT_FLOAT_EQ(jet.time, 0);
    ASSERT_TRUE(phone.engine.runUntil([&] { return jet.time >= jet.boundTime; }, 240));
    EXPECT_EQ(p->vitals().HP, 100 - 2 * oneRay);
    phone.engine.scene().destroy(go);
  }
}

TEST_F(RayHazards, TheLaserChargesThenRunsItsTipOutAndGoesASecondAfterItsWindow) {
  GameObject& go = make("Hazards/Laser/Laser", {-20, 5, 0});
  auto& laser = *go.getComponent<LongLazerMovement>();
  const float ball = laser.charge->localScale().x;
  ASSERT_TRUE(phone.engine.runUntil([&] { return laser.totalTime >= laser.startDelay - 0.05f; }, 120));
  const float charged = laser.charge->localScale().x;
  EXPECT_GT(charged, ball + 0.5f);
  ASSERT_TRUE(phone.engine.runUntil([&] { return laser.totalTime >= laser.boundTime - 0.05f; }, 120));
  EXPECT_LT(laser.charge->localScale().x, charged * 0.5f);
  EXPECT_NEAR(laser.lazer->position().x - go.transform().position().x, laser.lineLength, 1e-3f);
  EXPECT_FLOAT_EQ(laser.lineLength, laser.endLineLength);
  Ref<GameObject> alive = &go;
  const double windowEnd = now();
  ASSERT_TRUE(phone.engine.runUntil([&] { return !alive; }, 120));
  EXPECT_NEAR(now() - windowEnd, 1.0, 0.1);
}

}  // namespace
}  // namespace tf::test
