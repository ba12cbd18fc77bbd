/*
 * Checks the path from catalogue assets to usable numbers in two stages. Loading picks the files
 * by language, map and hunt and parses them into records whose coded fields stay plain strings;
 * the decoders then split those strings and work out the values at an upgrade level. The loading
 * tests run an engine on fixture assets, while the decoding tests are pure calls with literal
 * strings and need no engine.
 */
#include "engine/assets/AssetError.h"
#include "engine/core/Engine.h"
#include "game/data/Catalogue.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/CataloguePaths.h"
#include "game/data/CatalogueSet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tf {
namespace {

namespace C = CatalogueCodes;

// Points the engine at the test's own assets, so edits to the real catalogues cannot change the
// expected values.
EngineConfig fixtures() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/game";
  c.seed = 1;
  return c;
}

}  // namespace

TEST(Catalogues, LoadByLanguageAndReleaseAfterParsing) {
  Engine e(fixtures());
  const CatalogueSet one = CatalogueSet::load(e.assets(), 1);
  ASSERT_EQ(one.armorInfo.size(), 2u);
  EXPECT_EQ(one.armorInfo[1].SpecialName, "Ember");
  EXPECT_EQ(one.armorInfo[1].Material, "");  // a missing key keeps its default
  EXPECT_EQ(one.weaponInfo[0].Attack, "30|C-0.1|S-2|FT-0.25|T-6");
  EXPECT_EQ(one.consumableInfos[0].Price, 20);
  EXPECT_TRUE(one.baitInfos.empty());       // an empty array gives an empty list
  EXPECT_EQ(e.assets().loadedCount(), 0u);  // every text asset released once parsed

  // The same engine loads again after the release, and the lists hold only the second language's
  // records, with nothing carried over from the first.
  const CatalogueSet two = CatalogueSet::load(e.assets(), 2);
  ASSERT_EQ(two.armorInfo.size(), 1u);
  EXPECT_EQ(two.armorInfo[0].SpecialName, "Deux");
}

TEST(Catalogues, HuntMonstersComeFromTheLanguageOneFolder) {
  // huntTexts takes the language, but huntMonsters does not: its path stays in HuntInfo1 whatever
  // the player reads.
  EXPECT_EQ(CataloguePaths::huntTexts(2, 2, 3), "HuntInfo2/Map2/Hunt3");
  EXPECT_EQ(CataloguePaths::huntMonsters(2, 3), "HuntInfo1/Map2/Hunt3");
  EXPECT_EQ(CataloguePaths::consumableInfo(3), "OtherItems/consumbleInfo3");
  EXPECT_EQ(CataloguePaths::scoutTable(4), "OtherItems/MAP4SCOUT");
  Engine e(fixtures());
  const auto monsters = Catalogue::huntMonsters(e.assets(), 2, 3);
  ASSERT_EQ(monsters.size(), 3u);  // own monsters, then the map's common ones; headers dropped
  EXPECT_EQ(monsters[0].prefabName, "Monsters/Wolf");
  EXPECT_EQ(monsters[1].zPos, 1);
  EXPECT_EQ(monsters[2].prefabName, "Monsters/Crow");
  // A missing catalogue throws, unlike an empty array, which gives an empty list.
  EXPECT_THROW(Catalogue::load<HuntMonsterInfo>(e.assets(), "HuntInfo1/Map9/Hunt1"), AssetError);
}

TEST(CatalogueCodings, DefenceWithUpgrades) {
  // The dash parts letter and number and is not a minus sign: "F-5" is fire 5.
  const C::Defence d = C::decodeDefence("40|F-5|D-3");
  EXPECT_EQ(d.base, 40);
  EXPECT_EQ(d.elements.value[C::Fire], 5);
  EXPECT_EQ(d.elements.value[C::Dark], 3);
  EXPECT_EQ(d.elements.value[C::Ice], 0);
  // Maximum level, then the gain per level for base, elements and bonus. At level 2 the base is 40
  // + 2 * 4 = 48, fire 5 + 2 * 2 = 9 and the bonus 0.1 + 2 * 0.05 = 0.2.
  const C::ArmorMax m = C::decodeArmorMax("5|4|2|0.05");
  EXPECT_EQ(m.maxLevel, 5);
  const C::Defence at2 = C::defenceAtLevel(d, m, 2);
  EXPECT_EQ(at2.base, 48);
  EXPECT_EQ(at2.elements.value[C::Fire], 9);
  EXPECT_EQ(at2.elements.value[C::Dark], 7);
  EXPECT_EQ(at2.elements.value[C::Ice], 0);  // only the elements the set has grow
  EXPECT_FLOAT_EQ(C::bonusAtLevel(0.1f, m, 2), 0.2f);
  // Unknown letters and empty entries are skipped.
  const C::Defence odd = C::decodeDefence("12||X-4|I-2|");
  EXPECT_EQ(odd.base, 12);
  EXPECT_EQ(odd.elements.value[C::Ice], 2);
  EXPECT_EQ(std::count(odd.elements.present.begin(), odd.elements.present.end(), true), 1);
}

TEST(CatalogueCodings, AttackAttributesAndBowUpgrades) {
  const C::Attack a = C::decodeAttack("30|C-0.1|S-2|FT-0.25|T-6");
  EXPECT_EQ(a.base, 30);
  EXPECT_FLOAT_EQ(a.attributeC, 0.1f);
  EXPECT_EQ(a.attributeS, 2);
  EXPECT_FLOAT_EQ(a.attributeFT, 0.25f);
  EXPECT_EQ(a.elements.value[C::Thunder], 6);
  // At level 3 the base is 30 + 3 * 3 = 39, C 0.1 + 3 * 0.02 = 0.16, FT 0.25 + 0.06 = 0.31 and
  // thunder 6 + 3 * 1 = 9. S does not grow.
  const C::BowMax m = C::decodeBowMax("4|3|0.02|1");
  const C::Attack at3 = C::attackAtLevel(a, m, 3);
  EXPECT_EQ(at3.base, 39);
  EXPECT_NEAR(at3.attributeC, 0.16f, 1e-6f);
  EXPECT_NEAR(at3.attributeFT, 0.31f, 1e-6f);
  EXPECT_EQ(at3.attributeS, 2);
  EXPECT_EQ(at3.elements.value[C::Thunder], 9);
  // An upgrade raises what the bow has and does not add a missing C.
  EXPECT_FALSE(C::attackAtLevel(C::decodeAttack("10"), m, 2).hasC);
}

TEST(CatalogueCodings, SetBonusRecipesAndBones) {
  // Names and values come in pairs, so the fifth piece, which has no value, is dropped.
  const auto fx = C::decodeSpecialEffect("fireUp|0.1|critUp|5|dangling");
  ASSERT_EQ(fx.size(), 2u);
  EXPECT_EQ(fx[1].first, "critUp");
  EXPECT_FLOAT_EQ(fx[1].second, 5);

  // Bars part the recipes. Inside one, the numbers pair up from the left and the last stands
  // alone: 1-5-2-1-250 is {1, 5}, {2, 1} and 250, and a lone 500 has no pairs.
  const auto recipes = C::decodeMaterial("1-3-100|1-5-2-1-250|500");
  ASSERT_EQ(recipes.size(), 3u);
  EXPECT_EQ(recipes[0], (C::Recipe{{{1, 3}}, 100}));
  EXPECT_EQ(recipes[1], (C::Recipe{{{1, 5}, {2, 1}}, 250}));
  EXPECT_EQ(recipes[2], (C::Recipe{{}, 500}));

  // Two decimal digits make one entry, read from the low end: 1203 gives 03, then 12. Zero still
  // gives one entry, and the 00 in 1200 is kept as 0.
  EXPECT_EQ(C::decodeBones(1203), (std::vector<int>{3, 12}));
  EXPECT_EQ(C::decodeBones(7), (std::vector<int>{7}));
  EXPECT_EQ(C::decodeBones(50403), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(C::decodeBones(0), (std::vector<int>{0}));
  EXPECT_EQ(C::decodeBones(1200), (std::vector<int>{0, 12}));
}

}  // namespace tf
