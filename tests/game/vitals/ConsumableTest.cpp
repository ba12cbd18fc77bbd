// Consumable effects on the hunter: what each effect name does, when its object goes, and the
// timed drinks with their restore rule.
#include "tests/game/monsters/DamageHunt.h"

#include "game/player/itemUsage.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Applies consumables by effect name to one hunter and checks what changes at once, what wears off
// later and when the effect object disappears. use() hangs a new itemUsage object under the player
// and runs its effect; seconds() then advances the engine so that timers can expire. use() returns
// a Ref, which turns false once the object is destroyed, so a test can keep it past the removal.
// Values are set on the hunter before use(), because the effect reads them as it is applied.
struct Consumables : DamageHunt {
  Consumables() : DamageHunt("consumables") {}
  // The effect object as the item bar makes it: under the player, then applied.
  Ref<GameObject> use(const std::string& name) {
    GameObject& go = phone.engine.scene().createGameObject(name, &p->gameObject());
    auto& item = go.addComponent<itemUsage>();
    item.effect = name;
    item.doEffect(*p);
    return &go;
  }
  // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, so 29.9 s gives 1794
  // frames even if the product lands just below that.
  void seconds(double s) { phone.engine.runFrames(static_cast<int>(s * 60 + 0.5)); }
};

// One table row: before() puts the hunter in a known state, and after() judges it straight after
// the effect, with no frame in between.
struct Effect {
  const char* name;
  double removedAfter;  // seconds; 0 = stays
  void (*before)(PlayerState&);
  bool (*after)(PlayerState&);
};

TEST_F(Consumables, EachEffectNameDoesItsPartAndItsObjectGoesAfterItsTime) {
  // Potion adds 40 to both values: 30 becomes 70, and 70 would become 110 but stops at 100. Double
  // Potion adds 80, so 10 and 15 become 90 and 95, below the cap.
  const std::vector<Effect> cases = {
      {"Potion", 1.5, [](PlayerState& s) { s.vitals().HP = 30, s.vitals().RecoverableHP = 70; },
       [](PlayerState& s) { return s.vitals().HP == 70 && s.vitals().RecoverableHP == 100; }},
      {"Double Potion", 3, [](PlayerState& s) { s.vitals().HP = 10, s.vitals().RecoverableHP = 15; },
       [](PlayerState& s) { return s.vitals().HP == 90 && s.vitals().RecoverableHP == 95; }},
      {"Full Potion", 2,
       [](PlayerState& s) { s.vitals().HP = 1, s.vitals().RecoverableHP = 1, s.vitals().posioned = true; },
       [](PlayerState& s) { return s.vitals().HP == 100 && s.vitals().RecoverableHP == 100 && !s.vitals().posioned; }},
      {"Antidote", 1.5, [](PlayerState& s) { s.vitals().HP = 40, s.vitals().posioned = true; },
       [](PlayerState& s) { return s.vitals().HP == 40 && !s.vitals().posioned; }},
      {"Power Coating", 2, [](PlayerState& s) { s.stats().coatingEffectiveness = 0.5f; },
       [](PlayerState& s) { return std::fabs(s.stats().powerCloatingMultipler - 0.3f) < 1e-6f; }},
      {"Critical Coating", 2, [](PlayerState& s) { s.stats().coatingEffectiveness = 0.5f; },
       [](PlayerState& s) { return std::fabs(s.stats().criticalCloatingChance - 0.15f) < 1e-6f; }},
      {"Poison Coating", 2, [](PlayerState& s) { s.stats().coatingEffectiveness = 0.5f; },
       [](PlayerState& s) { return std::fabs(s.stats().posioncloatingDamage - 15) < 1e-5f; }},
      {"Stone Skin", 0, [](PlayerState& s) { s.vitals().HP = 50; }, [](PlayerState& s) { return s.vitals().HP == 50; }},
  };
  for (const Effect& c : cases) {
    SCOPED_TRACE(c.name);
    c.before(*p);
    Ref<GameObject> go = use(c.name);
    EXPECT_TRUE(c.after(*p));
    if (c.removedAfter == 0) {
      // Longer than the longest timed row, 3 s, so an object that was merely slow to go would be
      // caught.
      seconds(5);
      EXPECT_TRUE(go);  // an unknown name does nothing and the object stays
      phone.engine.scene().destroy(*go);
    } else {
      // Looks 0.1 s before and 0.1 s after the due time, which pins the removal to a narrow span
      // without demanding an exact frame.
      seconds(c.removedAfter - 0.1);
      EXPECT_TRUE(go);
      seconds(0.2);
      EXPECT_FALSE(go);
    }
    phone.engine.runFrames(1);
    // The rows share one hunter, so it is reset before the next one.
    p->reset();
  }
}

TEST_F(Consumables, ACoatingReplacesTheLastOfItsKind) {
  p->stats().coatingEffectiveness = 0.5f;
  use("Power Coating");
  p->stats().coatingEffectiveness = 0;
  use("Power Coating");
  // At effectiveness 0 the coating gives 0.2, at 0.5 it gave 0.3. Adding up would read 0.5 and
  // keeping the first 0.3, so 0.2 proves the replacement.
  EXPECT_FLOAT_EQ(p->stats().powerCloatingMultipler, 0.2f);
  EXPECT_FLOAT_EQ(p->getPlayerRawDamageExtra(1), p->stats().rawDamageExtraPercent + 0.2f);  // it feeds the next arrow
}

TEST_F(Consumables, TheEnergyJuiceStopsStaminaCostsForThirtySeconds) {
  PlayerMovement& m = phone.movement();
  const std::array<float, 6> costs = p->getStaminaCosts();
  use("Energy Juice");
  // An empty-braced array holds six zeros: every stamina cost is off, not just lowered.
  EXPECT_EQ(m.staminaCost, (std::array<float, 6>{}));
  seconds(29.9);
  EXPECT_EQ(m.staminaCost, (std::array<float, 6>{}));
  seconds(0.2);
  EXPECT_EQ(m.staminaCost, costs);
}

// A second drink of a kind gives back the value from before the first and runs a fresh 60 s
// with a single increase.
TEST_F(Consumables, ASecondDrinkRestoresTheOriginalAndRunsAFreshMinute) {
  struct Drink {
    const char* name;
    float (*value)(PlayerState&);
    float raised;
  };
  p->stats().rawDamageExtraPercent = 0.1f;
  p->stats().critialChance = 0.1f;
  p->stats().defence = 25;
  const std::vector<Drink> drinks = {
      {"Power Drink", [](PlayerState& s) { return s.stats().rawDamageExtraPercent; }, 0.6f},
      {"Critical Drink", [](PlayerState& s) { return s.stats().critialChance; }, 0.3f},
      {"Defence Drink", [](PlayerState& s) { return static_cast<float>(s.stats().defence); }, 32},  // 25 + trunc(7.5)
  };
  std::vector<float> original;
  // Read before any drink is taken, as these are the values that must be back at the end.
  for (const Drink& d : drinks) original.push_back(d.value(*p));
  for (const Drink& d : drinks) use(d.name);
  for (const Drink& d : drinks) EXPECT_FLOAT_EQ(d.value(*p), d.raised) << d.name;
  seconds(30);
  for (const Drink& d : drinks) use(d.name);
  // The second drink first goes back to the original and then raises it: power reads 0.1 + 0.5 =
  // 0.6 again, not 1.1.
  for (const Drink& d : drinks) EXPECT_FLOAT_EQ(d.value(*p), d.raised) << d.name << ": one increase only";
  seconds(31);  // past the first drink's minute
  for (const Drink& d : drinks) EXPECT_FLOAT_EQ(d.value(*p), d.raised) << d.name;
  // Now 30 + 31 + 29.5 = 90.5 s after the first drink, just past the second one's end at 90 s.
  seconds(29.5);
  for (std::size_t i = 0; i < drinks.size(); ++i) EXPECT_FLOAT_EQ(drinks[i].value(*p), original[i]) << drinks[i].name;
  EXPECT_EQ(p->stats().IceDefence, 0);  // only the raw defence rose
}

}  // namespace
}  // namespace tf::test
