/*
 * Checks how armour, bow and skill codes become a hunter's fighting values, and where those values
 * go. The first tests call rebuild on a bare EquipmentStatistics with small made-up infos, so each
 * number can be worked out by hand. The PlayerStatistics tests go through setPlayerState instead
 * and look at the stamina costs, the pooled arrows, the replicated equipment and the saved
 * profile. The last fixture fills the equipment panel from the same infos and reads its rows back.
 * The helpers armour and bow are shared by all of them, so a changed number there changes
 * expectations throughout.
 */
#include "engine/assets/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArmorInfo.h"
#include "game/data/WeaponInfo.h"
#include "game/player/ArrowMovement.h"
#include "game/player/EquipmentStatistics.h"
#include "game/player/StateDisplay.h"
#include "tests/game/player/HunterPhone.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf {
namespace {

using V = EquipmentStatistics;

// Set 3 at level 2: defence 40 + 2 × 4 = 48, fire 5 + 2 × 2 = 9, dark 3 + 4 = 7; every set-bonus
// value grows by 0.05 per level, so a bonus of 0.1 is worth 0.2.
ArmorInfo armour(int index, const std::string& bonus, const std::string& name = "Set Bonus") {
  ArmorInfo a;
  a.Index = index;
  a.Defence = "40|F-5|D-3";
  a.Max = "5|4|2|0.05";
  a.SpecialName = name;
  a.SpecialEffect = bonus;
  return a;
}

// Each level adds 3 to the base damage and 2 to an element: base 40, 43, 46 and ice 6, 8 at level
// 1. C, S and FT are attributes, not elements.
WeaponInfo bow(int index) {
  WeaponInfo w;
  w.Index = index;
  w.Attack = "40|I-6|C-0.1|S-2|FT-0.05";
  w.Max = "5|3|0.02|2";
  return w;
}

// Rebuilds from scratch at armour level 2. The armour's index is fixed at 3, so a bowIndex of 3
// switches the set bonus on and another one switches it off; an empty name switches it off too.
V build(const std::string& bonus, int bowIndex = 3, const std::vector<int>& skills = {},
        const std::string& name = "Set Bonus") {
  V v;
  v.rebuild(armour(3, bonus, name), bow(bowIndex), 2, skills);
  return v;
}

// The order is raw, fire, ice, thunder, poison, acid, dark, and the expected arrays below rely on
// it.
std::array<int, 7> defences(const V& v) {
  return {v.defence, v.fireDefence, v.IceDefence, v.thunderDefence, v.posionDefence, v.acidDefence, v.darkDefence};
}

// The costs before any bonus or skill, in the order staminaCosts() returns them.
constexpr float kStamina[6] = {0.002f, 0.001f, 0.005f, 0.2f, 0.2f, 0.0008f};

TEST(EquipmentStatistics, BaseValuesWithoutBonusOrSkills) {
  const V v = build("ATK|0.1", 4);  // different indices: no bonus
  EXPECT_EQ(defences(v), (std::array<int, 7>{48, 9, 0, 0, 0, 0, 7}));
  EXPECT_EQ(v.rawDamageExtraPercent, 0.0f);
  EXPECT_FLOAT_EQ(v.critialChance, 0.1f);
  EXPECT_FLOAT_EQ(v.criticalDamageMultipler, 0.5f);
  EXPECT_EQ((std::array{v.recoverablePercent, v.recoverableDelay}), (std::array<float, 2>{0.3f, 1.0f}));
  EXPECT_EQ((std::array{v.chargeLevel2Damage, v.chargeLevel2CritialChance, v.chargeLevel2CriticalDamage,
                        v.chargeLevel3Damage, v.chargeLevel3CritialChance, v.chargeLevel3CriticalDamage}),
            (std::array<float, 6>{0.5f, 0.1f, 0.3f, 1.0f, 0.2f, 0.5f}));
  EXPECT_EQ(v.chargeRate, 0.2f);
  EXPECT_EQ(v.chargeLevel, 1.0f);
  EXPECT_EQ(v.numArrowsToshoot, 1);
  // The bow at level 1: base 40 + 3, ice 6 + 2; the crafting attributes change nothing here.
  const BowDamage b = EquipmentStatistics::bowDamage(bow(4), 1);
  EXPECT_EQ(b.base, 43);
  EXPECT_EQ(b.elements[BowDamage::Ice], 8);
  // An element the bow lacks is an empty optional, not 0, so a caller can tell "not on the bow"
  // from a damage of zero.
  EXPECT_FALSE(b.elements[BowDamage::Fire].has_value());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v.staminaCosts()[i], kStamina[i]);
}

TEST(EquipmentStatistics, NoBonusWithDifferentIndicesOrWithoutAName) {
  // The control: with equal indices and a name, the same bonus text does take effect, so the zeros
  // in the loop below come from the index or the name and not from a bad text.
  const V same = build("ATK|0.1|CC|0.1", 3);
  EXPECT_FLOAT_EQ(same.rawDamageExtraPercent, 0.2f);
  for (const V& v : {build("ATK|0.1|CC|0.1", 4), build("ATK|0.1|CC|0.1", 3, {}, "")}) {
    EXPECT_EQ(v.rawDamageExtraPercent, 0.0f);
    EXPECT_FLOAT_EQ(v.critialChance, 0.1f);
  }
}

// One bonus key and the check of what it alone changes.
struct BonusCase {
  std::string key;
  std::function<void(const V&)> check;
};

TEST(EquipmentStatistics, EachSetBonusKey) {
  // Each key with the value 0.1 at armour level 2: v = 0.1 + 0.05 × 2 = 0.2.
  const BonusCase cases[] = {
      {"ATK", [](const V& v) { EXPECT_FLOAT_EQ(v.rawDamageExtraPercent, 0.2f); }},
      {"FATK", [](const V& v) { EXPECT_FLOAT_EQ(v.fireDamageExtraPercent, 0.2f); }},
      {"IATK", [](const V& v) { EXPECT_FLOAT_EQ(v.iceDamageExtraPercent, 0.2f); }},
      {"TATK", [](const V& v) { EXPECT_FLOAT_EQ(v.thunderDamageExtraPercent, 0.2f); }},
      {"DATK", [](const V& v) { EXPECT_FLOAT_EQ(v.darkdamageExtraPecent, 0.2f); }},
      {"AATK", [](const V& v) { EXPECT_FLOAT_EQ(v.acidDamageExtraPercent, 0.2f); }},
      {"PN", [](const V& v) { EXPECT_FLOAT_EQ(v.posionDamageExtraPercent, 0.2f); }},
      {"CC", [](const V& v) { EXPECT_FLOAT_EQ(v.critialChance, 0.3f); }},
      {"CD", [](const V& v) { EXPECT_FLOAT_EQ(v.criticalDamageMultipler, 0.7f); }},
      {"DF", [](const V& v) { EXPECT_EQ(v.defence, 48 + 10); }},     // trunc(0.2 × 48 + 0.5) = 10
      {"FDF", [](const V& v) { EXPECT_EQ(v.fireDefence, 9 + 2); }},  // trunc(0.2 × 9 + 0.5) = 2
      {"IDF", [](const V& v) { EXPECT_EQ(v.IceDefence, 0); }},       // no ice defence to raise
      {"TDF", [](const V& v) { EXPECT_EQ(v.thunderDefence, 0); }},
      {"HR",
       [](const V& v) {
         // HR acts on two values: the share rises from 0.3 to 0.4 and the delay falls from 1 to
         // 0.8.
         EXPECT_FLOAT_EQ(v.recoverablePercent, 0.4f);
         EXPECT_FLOAT_EQ(v.recoverableDelay, 0.8f);
       }},
      {"DR", [](const V& v) { EXPECT_FLOAT_EQ(v.HPDrain, 0.2f); }},
      {"AC", [](const V& v) { EXPECT_FLOAT_EQ(v.coatingEffectiveness, 0.2f); }},
      {"SM",
       [](const V& v) {
         // All six costs shrink by the same share: 1 - 0.2 = 0.8.
         for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(v.staminaCosts()[i], kStamina[i] * 0.8f);
       }},
      {"CGC",
       [](const V& v) {
         // CGC adds the whole 0.2 at both charge levels: 0.1 becomes 0.3 and 0.2 becomes 0.4.
         EXPECT_FLOAT_EQ(v.chargeLevel2CritialChance, 0.3f);
         EXPECT_FLOAT_EQ(v.chargeLevel3CritialChance, 0.4f);
       }},
      {"CGD",
       [](const V& v) {
         // CGD does the same for the critical damage: 0.3 becomes 0.5 and 0.5 becomes 0.7.
         EXPECT_FLOAT_EQ(v.chargeLevel2CriticalDamage, 0.5f);
         EXPECT_FLOAT_EQ(v.chargeLevel3CriticalDamage, 0.7f);
       }},
      {"CGR", [](const V& v) { EXPECT_FLOAT_EQ(v.chargeRate, 0.16f); }},
      {"XYZ",
       [](const V& v) {  // unknown keys change nothing
         EXPECT_EQ(v.rawDamageExtraPercent, 0.0f);
         EXPECT_EQ(v.defence, 48);
       }},
  };
  for (const BonusCase& c : cases) {
    SCOPED_TRACE(c.key);
    // Every case gets freshly built statistics, so no key can lean on what an earlier one left.
    c.check(build(c.key + "|0.1"));
  }
}

// A list of skill codes and the check of what they change together.
struct SkillCase {
  std::vector<int> skills;
  std::function<void(const V&)> check;
};

TEST(EquipmentStatistics, Skills) {
  // Skill code = level × 10000 + progress × 100 + id; the progress digits do not count.
  const SkillCase cases[] = {
      {{20511}, [](const V& v) { EXPECT_FLOAT_EQ(v.rawDamageExtraPercent, 0.1f); }},
      {{10032, 10033, 10034, 10035, 10022},
       [](const V& v) {
         // Five skills at level 1, one per element, so each of the five fields must hold 0.05.
         // Pointers to members let one loop visit them.
         for (float V::*extra : {&V::fireDamageExtraPercent, &V::iceDamageExtraPercent, &V::thunderDamageExtraPercent,
                                 &V::darkdamageExtraPecent, &V::acidDamageExtraPercent})
           EXPECT_FLOAT_EQ(v.*extra, 0.05f);
       }},
      {{30024}, [](const V& v) { EXPECT_FLOAT_EQ(v.posionDamageExtraPercent, 0.15f); }},
      {{20015}, [](const V& v) { EXPECT_FLOAT_EQ(v.critialChance, 0.16f); }},
      {{20025}, [](const V& v) { EXPECT_FLOAT_EQ(v.criticalDamageMultipler, 0.7f); }},
      {{30023}, [](const V& v) { EXPECT_FLOAT_EQ(v.coatingEffectiveness, 0.3f); }},
      // 12: trunc(0.03 × ((20012 × 48) div 10000)) = trunc(0.03 × 96) = 2.
      {{20012}, [](const V& v) { EXPECT_EQ(v.defence, 50); }},
      // The whole code counts, progress digits included: (155012 × 48) div 10000 = 744 → 22.
      {{155012}, [](const V& v) { EXPECT_EQ(v.defence, 70); }},
      // 13: s + s × code ÷ (−10000) × 0.08, about 8 % less per level.
      {{10013},
       [](const V& v) {
         // For 0.2 this is 0.2 × (1 - 0.080104) = 0.1839792. The id digits in the code count here,
         // which is why the factor is 1.0013 and not 1.
         for (int i = 0; i < 6; ++i) EXPECT_NEAR(v.staminaCosts()[i], kStamina[i] * (1 - 1.0013f * 0.08f), 1e-9f);
       }},
      {{20013}, [](const V& v) { EXPECT_NEAR(v.staminaCosts()[3], 0.2f * (1 - 2.0013f * 0.08f), 1e-7f); }},
      // 14: the share grows; the refill delay never drops below 0.2 s.
      {{20014},
       [](const V& v) {
         // Level 2 moves both values by 0.03 per level: 0.3 + 0.06 and 1 - 0.06.
         EXPECT_FLOAT_EQ(v.recoverablePercent, 0.36f);
         EXPECT_FLOAT_EQ(v.recoverableDelay, 0.94f);
       }},
      {{300014},
       [](const V& v) {
         // Level 30 shows that the share has no upper limit at 1: 0.3 + 30 × 0.03 = 1.2. The delay
         // would be 1 - 0.9 = 0.1 and is held at 0.2.
         EXPECT_FLOAT_EQ(v.recoverablePercent, 1.2f);
         EXPECT_FLOAT_EQ(v.recoverableDelay, 0.2f);
       }},
      {{10020}, [](const V& v) { EXPECT_EQ(v.chargeLevel, 2.0f); }},
      {{20021},
       [](const V& v) {
         // Skill 21 adds one arrow whatever its level; the level shows in the second arrow's
         // strength, 0.5 at level 1 and 0.6 at level 2.
         EXPECT_EQ(v.numArrowsToshoot, 2);
         EXPECT_FLOAT_EQ(v.arrowBaseStrength[1], 0.6f);
         EXPECT_FLOAT_EQ(v.arrowBaseStrength[2], 0.5f);  // held: only skill 31 sets it
       }},
      {{10021, 10031},
       [](const V& v) {
         // Skills 21 and 31 add one arrow each to the first: 1 + 1 + 1 = 3.
         EXPECT_EQ(v.numArrowsToshoot, 3);
         EXPECT_FLOAT_EQ(v.arrowBaseStrength[1], 0.5f);
         EXPECT_FLOAT_EQ(v.arrowBaseStrength[2], 0.5f);
       }},
      {{10099, 10001},
       [](const V& v) {  // other ids change nothing
         EXPECT_EQ(v.rawDamageExtraPercent, 0.0f);
         EXPECT_EQ(v.numArrowsToshoot, 1);
       }},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "skills " << c.skills.front());
    // The bonus and the name are both empty, so whatever differs from the base values comes from
    // the skills.
    c.check(build("", 3, c.skills, ""));
  }
}

// The defence case tells the two possible bases apart. From the armour's own 48, skill 12 adds
// trunc(0.03 × 96) = 2, which makes 60; from the raised 58 it would add trunc(0.03 × 116) = 3 and
// make 61.
TEST(EquipmentStatistics, SkillsAddOnTopOfTheSetBonusInListOrder) {
  // ATK sets the raw bonus to 0.2, skill 11 at level 1 adds 0.05.
  EXPECT_FLOAT_EQ(build("ATK|0.1", 3, {10011}).rawDamageExtraPercent, 0.25f);
  // DF raises the defence first; skill 12 then scales the armour's own 48.
  EXPECT_EQ(build("DF|0.1", 3, {20012}).defence, 48 + 10 + 2);
  // Stamina: the bonus takes 20 % off, skill 13 then 8 % of what is left.
  EXPECT_NEAR(build("SM|0.1", 3, {10013}).staminaCosts()[0], 0.002f * 0.8f * (1 - 1.0013f * 0.08f), 1e-9f);
}

TEST(EquipmentStatistics, ARebuildKeepsTheArrowStrengthsNoSkillSetsAndStartsTheRestOver) {
  // Starts with a raw bonus of 0.2 and a critical chance of 0.16, so that a value left over from
  // the first build would show.
  V v = build("ATK|0.1", 3, {20015});
  // None of these equals what skill 21 at level 2 writes, so an overwritten slot can be told from
  // a kept one.
  v.arrowBaseStrength = {1.0f, 0.9f, 0.8f};
  v.rebuild(armour(3, "", ""), bow(3), 2, {20021});
  // Only the middle slot belongs to skill 21. The other two outlive the rebuild, so whoever sets
  // them need not set them again.
  EXPECT_EQ(v.arrowBaseStrength, (std::array<float, 3>{1.0f, 0.6f, 0.8f}));
  EXPECT_EQ(v.rawDamageExtraPercent, 0.0f);
  EXPECT_FLOAT_EQ(v.critialChance, 0.1f);
}

TEST(EquipmentStatistics, AnArmourWithoutElementsLeavesEveryElementalDefenceAtZero) {
  ArmorInfo a = armour(3, "");
  a.Defence = "25";
  V v;
  v.rebuild(a, bow(3), 4, {});
  // The raw defence grows by 4 × 4 = 16. The growth of 2 per level goes only to elements the
  // armour names, otherwise the six zeros would be 8.
  EXPECT_EQ(defences(v), (std::array<int, 7>{25 + 16, 0, 0, 0, 0, 0, 0}));
}

// The same rebuild on the player: what it stores, what the movement and the arrows get.
class PlayerStatistics : public ::testing::Test {
 protected:
  test::HunterPhone phone{"stats"};
  PlayerState* player = nullptr;
  void SetUp() override {
    player = phone.startHunting();
    // A fatal failure in SetUp skips the test body, so the tests may use player without checking
    // it.
    ASSERT_NE(player, nullptr);
  }
};

TEST_F(PlayerStatistics, RebuildingTwiceGivesIdenticalValues) {
  // Skills and bonuses overlap on purpose: defence, stamina and recovery are each touched by both,
  // which is where applying something twice would show.
  player->skillsEquipped = {10021, 10031, 10020, 20013, 20012, 20014};
  const ArmorInfo a = armour(3, "CGR|0.1|HR|0.2|DF|0.1|SM|0.1");
  const WeaponInfo w = bow(3);
  // make_tuple copies the values, so the first snapshot stays as it was when the second rebuild
  // changes the statistics.
  auto snapshot = [&] {
    const EquipmentStatistics& s = player->stats();
    return std::make_tuple(s.defence, s.fireDefence, s.darkDefence, s.recoverablePercent, s.recoverableDelay,
                           s.rawDamageExtraPercent, s.critialChance, s.chargeRate, s.chargeLevel, s.numArrowsToshoot,
                           player->getStaminaCosts(), s.arrowBaseStrength, s.chargeLevel3CritialChance);
  };
  player->setPlayerState(a, w, 2, 1);
  const auto first = snapshot();
  // Set from outside, to see that a rebuild starts this value over as well.
  player->stats().criticalCloatingChance = 0.3f;  // a coating in the hunt
  player->setPlayerState(a, w, 2, 1);
  EXPECT_EQ(snapshot(), first);
  // Had the second rebuild worked on the first one's result, this would be 0.16 × 0.8 = 0.128.
  EXPECT_FLOAT_EQ(player->stats().chargeRate, 0.16f);       // 0.2 less 0.2 of it, from 0.2 each time
  EXPECT_EQ(player->stats().criticalCloatingChance, 0.0f);  // the rebuild discards coatings
  EXPECT_EQ(phone.movement().staminaCost, player->getStaminaCosts());
  // Unequipping the charge skill brings the maximum back.
  player->skillsEquipped = {};
  // The empty list must undo skills 20, 21 and 31 by itself; nothing else resets them.
  player->setPlayerState(a, w, 2, 1);
  EXPECT_EQ(player->stats().chargeLevel, 1.0f);
  EXPECT_EQ(player->stats().numArrowsToshoot, 1);
}

TEST_F(PlayerStatistics, ThePoolIsRebuiltWithTheBowsDamages) {
  // The levels are the armour's, then the bow's: bow level 1 gives the 43 and 8 below.
  player->setPlayerState(armour(3, ""), bow(3), 2, 1);
  PlayerMovement& m = phone.movement();
  ASSERT_EQ(m.bow().inactiveArrow->size(), 10u);
  for (const Ref<GameObject>& a : *m.bow().inactiveArrow) {
    ASSERT_TRUE(a);
    const ArrowMovement* arrow = a->getComponent<ArrowMovement>();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(arrow->baseDamage, 43);
    EXPECT_EQ(arrow->baseIceDamage, 8);
    EXPECT_EQ(arrow->baseFireDamage, 0);  // not on the bow: the arrow's own value
  }
  // A second rebuild replaces the ten, it does not add to them.
  std::vector<GameObject*> old;
  for (const Ref<GameObject>& a : *m.bow().inactiveArrow) old.push_back(a.get());
  // Bow level 0 gives 40, so an arrow left from the first pool would stand out by its 43.
  player->setPlayerState(armour(3, ""), bow(3), 2, 0);
  phone.engine.frame();
  EXPECT_EQ(m.bow().inactiveArrow->size(), 10u);
  EXPECT_EQ(m.bow().inactiveArrow->front()->getComponent<ArrowMovement>()->baseDamage, 40);
  // Passing true counts inactive objects too. Pooled arrows are inactive, so arrows of the old
  // pool still in the scene would raise the count above ten.
  std::size_t arrows = phone.engine.scene().findObjectsOfType<ArrowMovement>(true).size();
  EXPECT_EQ(arrows, 10u);
}

TEST_F(PlayerStatistics, TwoHuntersWithTheSameBowAtDifferentLevelsKeepTheirOwnArrowDamage) {
  GameObject& other = phone.engine.assets().load<Prefab>("Player/Player")->instantiate(phone.engine.scene());
  phone.engine.frame();
  PlayerState& second = *other.getComponent<PlayerState>();
  // Both hunters load the same weapon, arrow and charge paths and differ in the bow's level, so
  // damage kept on something they share would leak from one to the other.
  second.loadWeapon("Player/03/03Weapon", "Player/03/03Arrow", "Player/03/03WC", 3, 0);
  player->loadWeapon("Player/03/03Weapon", "Player/03/03Arrow", "Player/03/03WC", 203, 2);
  player->setPlayerState(armour(3, ""), bow(3), 0, 2);
  // Rebuilt after the other hunter on purpose: the later 40 must not replace the earlier 46.
  second.setPlayerState(armour(3, ""), bow(3), 0, 0);
  auto base = [](PlayerMovement& m) {
    return m.bow().inactiveArrow->front()->getComponent<ArrowMovement>()->baseDamage;
  };
  PlayerMovement& mine = phone.movement();
  PlayerMovement& theirs = *other.getComponent<PlayerMovement>();
  EXPECT_EQ(base(mine), 46);
  EXPECT_EQ(base(theirs), 40);
  // Arrows made when the pool has run dry carry the same.
  mine.removeAllArrow();
  // The pool is empty but one arrow is in hand, so releaseArrow has to make a new one.
  mine.bow().num_arrow_onHand = 1;
  mine.releaseArrow();
  ArrowMovement* made = nullptr;
  for (ArrowMovement* a : phone.engine.scene().findObjectsOfType<ArrowMovement>())
    if (a->inattck) made = a;
  ASSERT_NE(made, nullptr);
  // 40 + 2 × 3 = 46, although the other hunter was the last to be rebuilt.
  EXPECT_EQ(made->baseDamage, 46);
}

TEST_F(PlayerStatistics, TheLocalPlayerSendsItsEquipmentAndSavesWhenRebuilt) {
  player->skillsEquipped = {3, 5};
  player->equipedArmor = 203;
  player->equipedWeapon = 104;
  player->setPlayerState(armour(3, ""), bow(3), 2, 1);
  // Gives the command a few frames to reach the server and come back as replicated values.
  phone.engine.runFrames(3);
  // The host's own server got the command: the replicated values carry it.
  CorvaneTouchSyn& syn = phone.syn();
  // What is sent are the player's own equipment fields: 203 and 104, not the index 3 of the infos
  // passed in.
  EXPECT_EQ(syn.armorEquiiped.get(), 203);
  EXPECT_EQ(syn.weaponEquipped.get(), 104);
  EXPECT_EQ(syn.skillEquiped.get(), "3|5|");
  EXPECT_TRUE(std::filesystem::exists(phone.folder / ProfileFile::kFileName));
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Needs no hunter: the panel is a prefab of its own and takes everything it shows as arguments of
// setInfo.
class EquipmentInfoPanel : public ::testing::Test {
 protected:
  test::TestPhone phone{{"hunter", "panel"}};
  StateDisplay* panel = nullptr;

  void SetUp() override {
    GameObject& go = phone.engine.assets().load<Prefab>("Player/StateDisplay")->instantiate(phone.engine.scene());
    panel = go.getComponent<StateDisplay>();
    ASSERT_NE(panel, nullptr);
    phone.engine.frame();
  }
  // Row 0 holds the raw value and the next rows the elements in the order the text names them; row
  // 6 of the defence half is the set bonus label.
  GameObject& row(const Ref<Transform>& info, int k) { return *info->gameObject().child(static_cast<std::size_t>(k)); }
  // The number is in the row's first child, while the icon is on the row itself.
  std::string value(const Ref<Transform>& info, int k) { return row(info, k).child(0)->getComponent<Text>()->text(); }
  const Sprite* icon(const Ref<Transform>& info, int k) { return row(info, k).getComponent<Image>()->sprite().get(); }
};

TEST_F(EquipmentInfoPanel, ShowsDefencesAndDamagesAtTheirLevelsWithElementIcons) {
  ArmorInfo a = armour(3, "ATK|0.1", "Corrosive Plate");
  a.Defence = "40|F-5|X-9|D-3";  // a letter that is no element takes no row
  WeaponInfo w = bow(3);
  // C is an attribute and takes no row, so thunder moves up to row 1 with 6 + 2 = 8.
  w.Attack = "40|C-0.1|T-6";
  panel->setInfo(a, w, 2, 1);
  EXPECT_EQ(value(panel->defenceInfo, 0), "48");
  EXPECT_TRUE(row(panel->defenceInfo, 1).activeSelf());
  EXPECT_EQ(value(panel->defenceInfo, 1), "9");
  // Icons 0 to 5 are for defences and the damages start at 6, both in the same order of elements:
  // fire first, thunder at 2, dark at 5.
  EXPECT_EQ(icon(panel->defenceInfo, 1), panel->icons[0].get());  // fire defence
  EXPECT_EQ(value(panel->defenceInfo, 2), "7");
  EXPECT_EQ(icon(panel->defenceInfo, 2), panel->icons[5].get());  // dark defence
  // Rows without an element are switched off, not left blank.
  for (int k = 3; k <= 5; ++k) EXPECT_FALSE(row(panel->defenceInfo, k).activeSelf()) << k;
  EXPECT_EQ(value(panel->attackInfo, 0), "43");
  EXPECT_EQ(value(panel->attackInfo, 1), "8");
  EXPECT_EQ(icon(panel->attackInfo, 1), panel->icons[6 + 2].get());  // thunder damage
  EXPECT_FALSE(row(panel->attackInfo, 2).activeSelf());
  GameObject& label = row(panel->defenceInfo, 6);
  EXPECT_TRUE(label.activeSelf());
  EXPECT_EQ(label.getComponent<Text>()->text(), "Corrosive Plate");
  EXPECT_EQ(label.getComponent<Text>()->color(), Color(1, 1, 1, 1));  // the indices match
}

TEST_F(EquipmentInfoPanel, ALevelOfMinusOneLeavesItsHalfAndTheLabelFollowsTheIndices) {
  // Fills both halves first, so the later calls have something to leave alone.
  panel->setInfo(armour(3, "ATK|0.1", "Corrosive Plate"), bow(3), 0, 0);
  ArmorInfo plain = armour(3, "");
  plain.SpecialName = "";
  plain.Defence = "12";
  // The armour level is -1, so its defence of 12 must not appear, while the bow half moves on to
  // 40 + 2 × 3 = 46.
  panel->setInfo(plain, bow(4), -1, 2);
  EXPECT_EQ(value(panel->defenceInfo, 0), "40");  // untouched
  EXPECT_TRUE(row(panel->defenceInfo, 1).activeSelf());
  EXPECT_EQ(value(panel->attackInfo, 0), "46");
  // The label is set even when the defence half is skipped.
  EXPECT_FALSE(row(panel->defenceInfo, 6).activeSelf());  // no set bonus to name
  panel->setInfo(armour(3, "ATK|0.1", "Corrosive Plate"), bow(4), 1, -1);
  EXPECT_EQ(value(panel->defenceInfo, 0), "44");
  EXPECT_EQ(value(panel->attackInfo, 0), "46");
  // Grey marks a bonus that has a name but is not active, since armour 3 does not match bow 4.
  EXPECT_EQ(row(panel->defenceInfo, 6).getComponent<Text>()->color(), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace tf
