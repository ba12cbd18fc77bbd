// The big monsters side by side: more stars hit harder and more often, and an element monster's
// attacks carry its element.
#include "engine/assets/Prefab.h"
#include "game/monsters/BigMonsterAttacker.h"
#include "game/monsters/DamagePlayerObject.h"
#include "tests/game/bigmonsters/BigRoster.h"
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

#include <string>

namespace tf::test {
namespace {

struct Tuning {
  float meanHit = 0;    // raw and element damage of a hazard, over the monster's hazards
  float attackGap = 0;  // seconds from one attack to the next at the soonest
  int elementHits = 0;  // hazards that deal the monster's element
  int hazards = 0;
};

int elementOf(const DamagePlayerObject& d, const std::string& field) {
  if (field == "posionDamage") return d.posionDamage;
  if (field == "fireDamge") return d.fireDamge;
  if (field == "iceDamage") return d.iceDamage;
  if (field == "thunderDamage") return d.thunderDamage;
  if (field == "acidDamage") return d.acidDamage;
  if (field == "darkDamage") return d.darkDamage;
  return 0;
}

Tuning tuningOf(DamagePhone& phone, const BigMonster& monster) {
  Scene& scene = phone.engine.scene();
  GameObject& go = phone.engine.assets().load<Prefab>(monster.prefab)->instantiate(scene);
  const auto& m = *go.getComponent<BigMonsterAttacker>();
  Tuning t;
  t.attackGap = m.statecheckRate + m.bufferDurations.at(1);
  for (const auto& shot : m.bullet) {
    GameObject& hazard = shot->instantiate(scene);
    const auto& d = *hazard.getComponent<DamagePlayerObject>();
    const int element = elementOf(d, monster.element);
    t.meanHit += static_cast<float>(d.damage + d.fireDamge + d.iceDamage + d.thunderDamage + d.posionDamage +
                                    d.acidDamage + d.darkDamage);
    t.elementHits += element > 0 ? 1 : 0;
    t.hazards += 1;
    scene.destroy(hazard);
  }
  t.meanHit /= static_cast<float>(t.hazards);
  scene.destroy(go);
  return t;
}

TEST(BigRoster, MoreStarsHitHarderAndMoreOftenAndAnElementMonsterDealsItsElement) {
  DamagePhone phone("roster");
  ASSERT_TRUE(phone.boot());
  std::vector<Tuning> tunings;
  for (const BigMonster& m : bigRoster()) {
    tunings.push_back(tuningOf(phone, m));
    const Tuning& t = tunings.back();
    EXPECT_GE(t.hazards, 3) << m.prefab;
    if (*m.element) {
      EXPECT_GE(t.elementHits, 3) << m.prefab << " " << m.element;
    }
  }
  const auto& roster = bigRoster();
  for (std::size_t i = 0; i < roster.size(); ++i)
    for (std::size_t j = 0; j < roster.size(); ++j) {
      if (roster[i].stars >= roster[j].stars) continue;
      EXPECT_LT(tunings[i].meanHit, tunings[j].meanHit) << roster[i].prefab << " against " << roster[j].prefab;
      EXPECT_GT(tunings[i].attackGap, tunings[j].attackGap) << roster[i].prefab << " against " << roster[j].prefab;
    }
}

}  // namespace
}  // namespace tf::test
