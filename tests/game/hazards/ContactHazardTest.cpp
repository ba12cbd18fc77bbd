// Bullets, rocks and lasting contact hazards from their templates, against the real hunter.
#include "tests/game/monsters/DamageHunt.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/shootOut.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct ContactHazards : DamageHunt {
  ContactHazards() : DamageHunt("contact-hazards") {}

  // A hazard from its template at a place, still or pushed as its template says.
  DamagePlayerObject& make(const std::string& path, Vec3 at, bool still = true) {
    GameObject& go = DamageHunt::make(path, at);
    if (still) {
      if (auto* s = go.getComponent<shootOut>()) s->initialforce = 0;
      if (auto* rb = go.getComponent<Rigidbody2D>()) rb->setGravityScale(0);
    }
    return *go.getComponent<DamagePlayerObject>();
  }
  Vec3 chest() { return p->transform().position() + Vec3{0, 1.3f, 0}; }
};

TEST_F(ContactHazards, ABulletThatNeitherHitsNorLandsBurstsOnTheFirstFrameAfterItsLongestFlight) {
  DamagePlayerObject& b = make("Hazards/Bullet/SpitBullet", {20, 30, 0});
  b.longestTime = 1.25f;
  frames(1);  // its start-up
  const double started = now();
  double lastWithout = started;
  while (!b.finsihed && now() - started < 3) {
    lastWithout = now();
    frames(1);
  }
  ASSERT_TRUE(b.finsihed);
  EXPECT_GE(now() - started, 1.25);
  EXPECT_LT(lastWithout - started, 1.25);
  EXPECT_TRUE(b.rb->isKinematic());
  EXPECT_FALSE(b.getComponent<CircleCollider2D>()->enabled());
  EXPECT_TRUE(b.effect->isPlaying());
  Ref<GameObject> go = &b.gameObject();
  ASSERT_TRUE(phone.engine.runUntil([&] { return !go; }, 60));  // gone once its burst has played
}

TEST_F(ContactHazards, ABulletBurstsWhenItComesDownToTheGroundLine) {
  DamagePlayerObject& b = make("Hazards/Bullet/SpitBullet", {20, 0, 0});
  b.rb->setGravityScale(1);
  frames(1);
  ASSERT_TRUE(phone.engine.runUntil([&] { return b.finsihed; }, 120));
  EXPECT_LE(b.transform().position().y, DamagePlayerObject::kGroundY);
  EXPECT_GT(b.transform().position().y, DamagePlayerObject::kGroundY - 0.5f);
}

TEST_F(ContactHazards, ABulletHitsTheHunterOnceAndASecondHitReplaysNoBurst) {
  p->stats().recoverablePercent = 0;
  DamagePlayerObject& b = make("Hazards/Bullet/SpitBullet", chest());
  frames(3);
  ASSERT_TRUE(b.finsihed);
  EXPECT_EQ(p->vitals().HP, 100 - std::max(1, b.damage - p->stats().defence));
  const float playedFor = b.effect->playbackTime();
  b.hit();                                         // as a second contact would
  EXPECT_GE(b.effect->playbackTime(), playedFor);  // the burst was not started again
  EXPECT_TRUE(b.rb->isKinematic());
}

// The static orb's own hit already hurts lightly; its field hurts again on a later touch but
// sounds once and never bursts again.
TEST_F(ContactHazards, AStaticOrbLeavesAFieldThatHurtsLightlyAndSoundsOnce) {
  p->stats().recoverablePercent = 0;
  p->setDefenceAttibute({0, 0, 0, 0, 0, 0, 0});
  DamagePlayerObject& orb = make("Hazards/Bullet/StaticOrb", chest());
  ASSERT_TRUE(orb.damageReactionMode);
  frames(3);
  ASSERT_TRUE(orb.finsihed);
  EXPECT_FALSE(orb.damageReactionMode);
  EXPECT_TRUE(phone.movement().animator->getBool("Flinch"));
  EXPECT_FALSE(phone.movement().animator->getBool("Down"));
  const int afterFirst = p->vitals().HP;
  EXPECT_EQ(afterFirst, 100 - orb.damage - orb.thunderDamage);
  EXPECT_TRUE(orb.staticOn->enabled());
  EXPECT_FALSE(orb.staticOff->enabled());
  EXPECT_TRUE(orb.hitSound->isPlaying());
  // Step out of the field, let the flinch and its window pass and the sound end, step back in.
  const Vec3 home = p->transform().position();
  p->transform().setPosition(home + Vec3{4, 0, 0});
  ASSERT_TRUE(phone.engine.runUntil([&] { return p->vitals().hitable && !orb.hitSound->isPlaying(); }, 120));
  const float burstAt = orb.effect->playbackTime();
  p->transform().setPosition(home);
  frames(3);
  EXPECT_EQ(p->vitals().HP, afterFirst - orb.damage - orb.thunderDamage);  // the field's touch
  EXPECT_FALSE(orb.hitSound->isPlaying());                                 // and no sound again
  EXPECT_GT(orb.effect->playbackTime(), burstAt);                          // nor a new burst
  EXPECT_LT(orb.staticBullet->localScale().x, 0.02f);                      // the orb has shrunk away
}

TEST_F(ContactHazards, ALastingHazardReplaysItsEffectOnEveryHit) {
  GameObject& go = phone.engine.assets().load<Prefab>("Hazards/Area/GroundBurst")->instantiate(phone.engine.scene());
  go.transform().setPosition({30, 0, 0});
  auto& d = *go.getComponent<DamagePlayerObject>();
  frames(1);
  d.hit();
  EXPECT_TRUE(d.effect->isPlaying());
  frames(10);
  const float t = d.effect->playbackTime();
  ASSERT_GT(t, 0.1f);
  d.hit();
  EXPECT_LT(d.effect->playbackTime(), t);  // started again
  EXPECT_FALSE(d.finsihed);
}

TEST_F(ContactHazards, ARockBreaksOnTheGroundAndItsAnimationEndsIt) {
  GameObject& go = phone.engine.assets().load<Prefab>("Hazards/Rock/FallingRock")->instantiate(phone.engine.scene());
  go.transform().setPosition({30, 2, 0});
  auto& rock = *go.getComponent<DamagePlayerObject>();
  Ref<GameObject> alive = &go;
  ASSERT_TRUE(phone.engine.runUntil([&] { return rock.finsihed; }, 240));
  EXPECT_TRUE(go.getComponent<Animator>()->getBool("Explode"));
  EXPECT_TRUE(rock.rb->isKinematic());
  const double brokeAt = now();
  ASSERT_TRUE(phone.engine.runUntil([&] { return !alive; }, 120));
  EXPECT_NEAR(now() - brokeAt, 0.44, 0.05);
}

}  // namespace
}  // namespace tf::test
