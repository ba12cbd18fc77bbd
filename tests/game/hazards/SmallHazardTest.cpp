// The area window and the small hazard classes from their templates.
#include "tests/game/hazards/HazardScene.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/monsters/AOeDamageScript.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/ThrowrableObject.h"
#include "game/monsters/moveForwardBullet.h"
#include "game/monsters/objectsShootOut.h"
#include "game/monsters/shootOut.h"
#include "game/monsters/throwObject.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// The inherited setup zeroes defence and the recoverable percentage, so a test can compare lost HP
// with a component's raw damage fields.
struct SmallHazards : HazardScene {
  SmallHazards() : HazardScene("small-hazards") {}
};

TEST_F(SmallHazards, AnAreaHurtsOnlyDuringItsWindowAndThenGoes) {
  GameObject& go = make("Hazards/Area/GroundBurst", p->transform().position());
  auto& area = *go.getComponent<AOeDamageScript>();
  auto& box = *go.getComponent<BoxCollider2D>();
  const auto& d = *go.getComponent<DamagePlayerObject>();
  const double from = now();
  ASSERT_TRUE(phone.engine.runUntil([&] { return box.enabled(); }, 120));
  // The engine runs 60 frames a second here, so 0.03 allows a little under two frames of lateness,
  // no more.
  EXPECT_NEAR(now() - from, area.delayTime, 0.03);
  EXPECT_EQ(p->vitals().HP, 100);  // nothing before the window
  // The box has only just been enabled. These frames let the overlap be noticed and the damage
  // land before HP is read.
  frames(2);
  EXPECT_EQ(p->vitals().HP, 100 - d.damage - d.fireDamge);
  EXPECT_TRUE(area.effect->isPlaying());  // shown where the hunter stood
  EXPECT_NEAR(area.effect->transform().position().x, p->transform().position().x, 0.01f);
  const double life = area.delayTime + area.damageTime;  // read now: the area goes with its object
  // The reference `go` dangles once the area destroys its object, whereas this handle turns false,
  // so the wait below can test it.
  Ref<GameObject> alive = &go;
  ASSERT_TRUE(phone.engine.runUntil([&] { return !alive; }, 120));
  EXPECT_NEAR(now() - from, life, 0.05);
}

TEST_F(SmallHazards, ReEnablingAnAreaRestartsItsWindow) {
  GameObject& go = make("Hazards/Area/GroundBurst", {30, 0, 0});
  auto& area = *go.getComponent<AOeDamageScript>();
  // With destruction off, the object outlives its window, so the box can be seen closing again.
  area.destroyAfterDamage = false;
  frames(30);  // half way to its window
  go.setActive(false);
  go.setActive(true);
  // Timing restarts after the re-enable. Had the first 30 frames still counted, the box would open
  // about half a second early and miss the tolerance.
  const double from = now();
  auto& box = *go.getComponent<BoxCollider2D>();
  ASSERT_TRUE(phone.engine.runUntil([&] { return box.enabled(); }, 120));
  EXPECT_NEAR(now() - from, area.delayTime, 0.03);
  ASSERT_TRUE(phone.engine.runUntil([&] { return !box.enabled(); }, 120));
  // Half a second more gives a wrongly scheduled removal time to show before the object is
  // checked.
  frames(30);
  EXPECT_TRUE(go.activeSelf());  // kept
}

TEST_F(SmallHazards, ASprayShootsItsDropletsOutOverItsDurationAndThenGoes) {
  GameObject& go = make("Hazards/Spray/Spray", {-20, 3, 0});
  auto& spray = *go.getComponent<objectsShootOut>();
  // An eighth is exact in binary, so repeated additions reach 1 without rounding, and 1 / 0.125
  // gives the 8 droplets expected below. A delay such as 0.1 could gain or lose one at the end.
  spray.delay = 0.125f;  // steps that add up exactly
  spray.duration = 1;
  Ref<GameObject> alive = &go;
  std::vector<Ref<GameObject>> droplets;
  // Looking after every frame and keeping one entry per object counts a droplet once however long
  // it lives, and keeps it counted after it has gone. The loop ends with the spray, or after three
  // seconds if it never goes.
  for (int i = 0; i < 180 && alive; ++i) {
    frames(1);
    for (shootOut* s : phone.engine.scene().findObjectsOfType<shootOut>())
      if (std::none_of(droplets.begin(), droplets.end(),
                       [s](const Ref<GameObject>& d) { return d.get() == &s->gameObject(); }))
        droplets.emplace_back(&s->gameObject());
  }
  EXPECT_FALSE(alive);
  EXPECT_EQ(droplets.size(), 8u);
}

TEST_F(SmallHazards, AShotLeavesItsParentAfterItsDelayAndIsPushedTheWayThatFaces) {
  GameObject& holder = phone.engine.scene().createGameObject("Mouth");
  holder.transform().setPosition({-20, 4, 0});
  holder.transform().setLocalScale({-1, 1, 1});  // a monster facing -x
  GameObject& go = make("Hazards/Bullet/SpitBullet", {-20, 4, 0}, &holder);
  auto& shot = *go.getComponent<shootOut>();
  shot.delay = 0.2f;
  // The delay of 0.2 s is 12 frames. After 6 the shot must still be attached, and after 20 it must
  // be free.
  frames(6);
  EXPECT_EQ(go.parent(), &holder);
  frames(14);
  EXPECT_EQ(go.parent(), nullptr);
  frames(3);
  // The shot has no parent by now, so a leftward velocity shows that the holder's mirrored facing
  // still decided the push.
  EXPECT_LT(shot.rb->velocity().x, -1);
}

TEST_F(SmallHazards, AWaveSlidesAtItsSpeedForItsTimeAndThenGoes) {
  GameObject& holder = phone.engine.scene().createGameObject("Monster");
  GameObject& go = make("Hazards/Wave/ShadowWave", {-20, 0, 0}, &holder);
  auto& wave = *go.getComponent<moveForwardBullet>();
  Ref<GameObject> alive = &go;
  frames(1);
  EXPECT_EQ(go.parent(), nullptr);
  // The start is read after the frame that detaches the wave, which keeps that first step out of
  // the measured distance.
  const float x0 = go.transform().position().x;
  frames(60);
  // Sixty frames are one second, so the distance should equal the speed. The 5% margin is worth
  // three frames of travel.
  EXPECT_NEAR(go.transform().position().x - x0, wave.speed * 1.0f, wave.speed * 0.05f);
  ASSERT_TRUE(phone.engine.runUntil([&] { return !alive; }, 120));
  // The other direction slides toward -x.
  GameObject& back = make("Hazards/Wave/ShadowWave", {-20, 0, 0});
  // Set before any frame runs, so the whole slide goes the other way. Passing -23 within 30 frames
  // takes an average of more than 6 units a second.
  back.getComponent<moveForwardBullet>()->direction = true;
  frames(30);
  EXPECT_LT(back.transform().position().x, -20 - 3);
}

TEST_F(SmallHazards, AHeldStoneIsThrownOnItsCueAndASplittingShellScattersItsPellets) {
  GameObject& stone = make("Hazards/Throw/ThrownStone", {-20, 3, 0});
  auto& t = *stone.getComponent<throwObject>();
  EXPECT_TRUE(t.rb->isKinematic());
  ASSERT_TRUE(phone.engine.runUntil([&] { return !t.rb->isKinematic(); }, 60));  // the animation's throwRb
  // No frame runs between the wait and this check, so the animator must already be off when the
  // body is first seen to be dynamic.
  EXPECT_FALSE(t.animator->enabled());
  frames(2);
  EXPECT_GT(t.rb->velocity().x, 0);
  EXPECT_GT(t.rb->velocity().y, 0);

  GameObject& shell = make("Hazards/Bullet/SplitShell", {-30, 1, 0});
  frames(1);
  // Calling the hit directly bursts the shell without needing anything for it to collide with.
  shell.getComponent<DamagePlayerObject>()->hit();
  int pellets = 0;
  // The pellets are counted before another frame runs. Searching from position 0 makes this a
  // prefix test, so a numbered name also counts.
  for (ThrowrableObject* o : phone.engine.scene().findObjectsOfType<ThrowrableObject>(true))
    if (o->gameObject().name().rfind("Pellet", 0) == 0) ++pellets;
  EXPECT_EQ(pellets, 3);
  frames(10);
  // There is no name filter here, so any other throwable added to this scene would have to meet
  // the same conditions.
  for (ThrowrableObject* o : phone.engine.scene().findObjectsOfType<ThrowrableObject>()) {
    auto* rb = o->getComponent<Rigidbody2D>();
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(o->getComponent<CircleCollider2D>()->enabled());
    EXPECT_NEAR(o->transform().localScale().x, 1, 0.05f);  // grown in
  }
}

// Built by hand rather than from a template, so that the parent's scale, the force and the
// starting body state are all known. The body starts kinematic to show that the component itself
// releases it.
TEST_F(SmallHazards, AThrowableGrowsInLeavesItsParentAndFliesAsItsKindSays) {
  GameObject& holder = phone.engine.scene().createGameObject("Claw");
  holder.transform().setPosition({-20, 3, 0});
  holder.transform().setLocalScale({-2, 2, 1});  // a big monster facing -x
  GameObject& go = phone.engine.scene().createGameObject("Boulder", &holder);
  go.transform().setLocalPosition({0, 0, 0});
  auto& rb = go.addComponent<Rigidbody2D>();
  rb.setKinematic(true);
  go.addComponent<CircleCollider2D>().setTrigger(true);
  auto& t = go.addComponent<ThrowrableObject>();
  t.initialForce = {300, 200};  // pushed, not a tracer
  t.prepareRate = 0.05f;
  frames(1);
  EXPECT_EQ(go.parent(), nullptr);
  EXPECT_FALSE(rb.isKinematic());
  frames(2);
  // The force was given as +300 in x, so a negative velocity can only come from the holder's
  // mirrored scale. The upward 200 keeps its sign.
  EXPECT_LT(rb.velocity().x, 0);  // forward is the thrower's facing
  EXPECT_GT(rb.velocity().y, 0);
  frames(40);
  // The boulder's own scale of 1 under a holder scaled by 2 is 2 in the world, and without a
  // parent that becomes its local scale.
  EXPECT_NEAR(go.transform().localScale().y, 2, 0.05f);  // its size in the world, not under the claw
}

TEST_F(SmallHazards, ShortEffectsEndThemselves) {
  Ref<GameObject> dust = &make("Hazards/Effects/Dust", {0, 10, 0});
  Ref<GameObject> flash = &make("Hazards/Effects/Flash", {0, 10, 0});
  // The first check falls at about 0.33 s, when only the flash may be gone. The second falls at 65
  // frames, about 1.08 s, just past the dust's one second.
  frames(20);
  EXPECT_TRUE(dust);
  EXPECT_FALSE(flash);  // its animation's destoryObject
  frames(45);
  EXPECT_FALSE(dust);  // a second after its start
}

}  // namespace
}  // namespace tf::test
