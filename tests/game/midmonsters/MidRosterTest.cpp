// The mid-size monsters side by side: more stars hit harder and more often, an element monster's
// strike carries its element, and the minions they call in are minions, a mid-size one a smaller
// and weaker copy of its kind.
#include "engine/assets/Prefab.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/midMonsterAttacker.h"
#include "tests/game/midmonsters/MidRoster.h"
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

#include <string>

namespace tf::test {
namespace {

// Reads strength figures straight from freshly instantiated prefabs, with no hunt started.
// strikeOf turns one roster entry into a Strike, taking the timing from the monster and the damage
// from the hazard it fires. The first test compares those figures across star ranks; the second
// instantiates the listed minions and holds mid-size ones against their caller. Objects made in
// the scene are destroyed again after use.
struct Strike {
  int raw = 0, element = 0;
  float attackGap = 0;  // seconds from one attack to the next at the soonest
};

Strike strikeOf(DamagePhone& phone, const MidMonster& monster) {
  Scene& scene = phone.engine.scene();
  GameObject& go = phone.engine.assets().load<Prefab>(monster.prefab)->instantiate(scene);
  const auto& m = *go.getComponent<midMonsterAttacker>();
  Strike s;
  // Both figures are copied into s before the destroy calls, since m and d refer into the
  // instantiated objects.
  s.attackGap = m.statecheckRate + m.bufferDurations.at(1);
  GameObject& hazard = m.bullet->instantiate(scene);
  const auto& d = *hazard.getComponent<DamagePlayerObject>();
  s.raw = d.damage;
  // The six elements are summed, so a monster counts as elemental whichever one its hazard
  // carries.
  s.element = d.fireDamge + d.iceDamage + d.thunderDamage + d.posionDamage + d.acidDamage + d.darkDamage;
  scene.destroy(hazard);
  scene.destroy(go);
  return s;
}

TEST(MidRoster, MoreStarsHitHarderAndMoreOftenAndAnElementMonsterDealsItsElement) {
  DamagePhone phone("roster");
  ASSERT_TRUE(phone.boot());
  const auto& roster = midRoster();
  std::vector<Strike> strikes;
  for (const MidMonster& m : roster) {
    strikes.push_back(strikeOf(phone, m));
    EXPECT_EQ(strikes.back().element > 0, m.element) << m.prefab;
  }
  for (std::size_t i = 0; i < roster.size(); ++i)
    for (std::size_t j = 0; j < roster.size(); ++j) {
      // Only strictly lower against higher stars is compared: 1 against 2 is checked, while two
      // 2-star monsters skip each other both ways and may differ freely.
      if (roster[i].stars >= roster[j].stars) continue;
      // Raw and element count together, so an elemental monster may have less raw damage than a
      // lower rank if its total is higher.
      EXPECT_LT(strikes[i].raw + strikes[i].element, strikes[j].raw + strikes[j].element)
          << roster[i].prefab << " against " << roster[j].prefab;
      EXPECT_GT(strikes[i].attackGap, strikes[j].attackGap) << roster[i].prefab << " against " << roster[j].prefab;
    }
}

TEST(MidRoster, TheMinionsCalledInAreMinionsAndACalledMidSizeMonsterIsASmallerWeakerCopy) {
  DamagePhone phone("minions");
  ASSERT_TRUE(phone.boot());
  Scene& scene = phone.engine.scene();
  for (const MidMonster& m : midRoster()) {
    if (!*m.minion) continue;
    SCOPED_TRACE(m.minion);
    GameObject& minion = phone.engine.assets().load<Prefab>(m.minion)->instantiate(scene);
    const auto& state = *minion.getComponent<EnemyState>();
    EXPECT_TRUE(state.isMinon);
    // A minion without this component is a small monster, for which only the minion flag is
    // checked.
    if (const auto* copy = minion.getComponent<midMonsterAttacker>()) {
      GameObject& kind = phone.engine.assets().load<Prefab>(m.prefab)->instantiate(scene);
      EXPECT_LT(state.hp, kind.getComponent<EnemyState>()->hp / 2);
      EXPECT_LT(minion.find("Picture")->transform().localScale().x, 1.0f);
      // The copy attacks with the same chances as its caller; its lower health is what makes it
      // weaker here.
      EXPECT_EQ(copy->attackChances, kind.getComponent<midMonsterAttacker>()->attackChances);
      scene.destroy(kind);
    }
    scene.destroy(minion);
  }
}

}  // namespace
}  // namespace tf::test
