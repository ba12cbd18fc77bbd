// The damage an arrow carries, decided when it is loosed from the player's inputs.
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct Shot {
  const char* name;
  int bow, fire, poison;  // the bow's damages written into the arrow
  int chargeLevel, arrowNumber;
  bool critical;
  void (*player)(PlayerState&);  // bonuses on the player, or none
  int raw, fireOut, poisonOut;
};

void none(PlayerState&) {}

class ArrowDamage : public ::testing::TestWithParam<Shot> {};

TEST_P(ArrowDamage, IsDecidedAtLaunch) {
  const Shot& c = GetParam();
  TestPhone phone({"damage", "arrow-damage", damageAssets(), 5});
  Engine& engine = phone.engine;
  auto& player = engine.scene().createGameObject("Hunter").addComponent<PlayerState>();
  // The base values of a hunter with no equipment bonuses.
  EXPECT_FLOAT_EQ(player.stats().critialChance, 0.1f);
  EXPECT_FLOAT_EQ(player.stats().criticalDamageMultipler, 0.5f);
  if (!c.critical) player.stats().critialChance = -10;
  c.player(player);
  GameObject& go = engine.assets().load<Prefab>("Player/00/00Arrow")->instantiate(engine.scene());
  auto& arrow = *go.getComponent<ArrowMovement>();
  arrow.baseDamage = c.bow;
  arrow.baseFireDamage = c.fire;
  arrow.basePoisonDamage = c.poison;
  arrow.bsaeCriticalDamageMultiper = 0;         // the arrow's own multiplier
  if (c.critical) arrow.baseCritcalChance = 2;  // certain
  arrow.launch({0, 5, 0}, 90, {0.1f, 0.1f, 0.1f}, -20, true, player.getPlayerRawDamageExtra(c.chargeLevel),
               player.getPlayerCriticalInfo(c.chargeLevel), player.getPlayerElementalDamageExtra(),
               player.getPlayerPosionInfo(), player.extraArrowDamage(c.arrowNumber));
  EXPECT_EQ(arrow.critical, c.critical);
  EXPECT_EQ(arrow.rawdamage, c.raw);
  EXPECT_EQ(arrow.fireDamage, c.fireOut);
  EXPECT_EQ(arrow.posionDamage, c.poisonOut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowDamage,
    ::testing::Values(
        // (0 + 0.5 + 1) x 40 = 60.
        Shot{"Bow40ChargeTwo", 40, 0, 0, 2, 0, false, none, 60, 0, 0},
        // Critical: f = 0 + (0.5 + 0.3) + 1 = 1.8, so 60 x 1.8 = 108.
        Shot{"Bow40ChargeTwoCritical", 40, 0, 0, 2, 0, true, none, 108, 0, 0},
        Shot{"Bow40ChargeOne", 40, 0, 0, 1, 0, false, none, 40, 0, 0},
        Shot{"Bow40ChargeThreeCritical", 40, 0, 0, 3, 0, true, none, 160, 0, 0},  // (1 + 1) x 40 x (1 + 0.5 + 0.5)
        // Elements grow with their extras, and with the critical factor: 10 x 1.2 = 12, x 1.5 = 18.
        Shot{"FireWithItsExtra", 40, 10, 0, 1, 0, false,
             [](PlayerState& p) { p.stats().fireDamageExtraPercent = 0.2f; }, 40, 12, 0},
        Shot{"FireWithItsExtraCritical", 40, 10, 0, 1, 0, true,
             [](PlayerState& p) { p.stats().fireDamageExtraPercent = 0.2f; }, 60, 18, 0},
        // The second and third arrows carry half the raw and elemental damage but the same poison.
        Shot{"FirstOfThree", 40, 10, 8, 2, 0, false, none, 60, 10, 8},
        Shot{"SecondOfThree", 40, 10, 8, 2, 1, false, none, 30, 5, 8},
        Shot{"ThirdOfThree", 40, 10, 8, 2, 2, false, none, 30, 5, 8},
        // Poison: (coating 10 + 8) x (0.5 + 1) = 27, neither scaled by the strength nor by a critical hit.
        Shot{"PoisonUnscaled", 40, 0, 8, 2, 1, true,
             [](PlayerState& p) {
               p.stats().posionDamageExtraPercent = 0.5f;
               p.stats().posioncloatingDamage = 10;
             },
             54, 0, 27},
        // Drink and coating add to the raw adjustment: (0.5 + 0.4 + 0.5 + 1) x 40 = 96.
        Shot{"PowerDrinkAndCoating", 40, 0, 0, 2, 0, false,
             [](PlayerState& p) {
               p.stats().rawDamageExtraPercent = 0.5f;
               p.stats().powerCloatingMultipler = 0.4f;
             },
             96, 0, 0},
        // Single precision: (0.3 + 1) x (45 x 0.5) = 29.25, truncated.
        Shot{"TruncatedTowardZero", 45, 0, 0, 1, 1, false,
             [](PlayerState& p) { p.stats().rawDamageExtraPercent = 0.3f; }, 29, 0, 0}),
    [](const ::testing::TestParamInfo<Shot>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tf::test
