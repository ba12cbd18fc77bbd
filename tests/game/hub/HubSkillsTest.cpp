// The skills menu as the player taps it: the pages that the owned base skills open, levels and
// experience shown from the skill codes, the shared counter of equipped against allowed skills,
// equipping and unequipping, the refusal past the allowance, the locks' progress toward the
// next tree, and the equipped skills reaching the hunter's statistics.
#include "tests/game/hub/HubPhone.h"

#include "engine/ui/Slider.h"
#include "game/hub/SkillsUi.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

const std::vector<int> kFirstUnlock{10, 10011, 10012, 10013, 10014, 10015};

struct SkillsPhone : HubPhone {
  SkillsPhone(const std::string& name, const std::function<void(PlayerData&)>& profile)
      : HubPhone("skills-" + name, profile) {
    if (!boot()) throw std::runtime_error("the hub did not come up");
  }

  static std::string page(int p) { return "Skills/Page" + std::to_string(p); }
  static std::string skill(int p, int k) { return page(p) + "/Skill" + std::to_string(k); }
  void open() {
    tap("SkillButton");
    settle();
  }
  float slider(const std::string& path) { return at(path).getComponent<Slider>()->value(); }
  Color colour(int p, int k) { return at(skill(p, k)).getComponent<Button>()->normalColor(); }
};

const Color kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

TEST(HubSkills, AfterTheFirstUnlockPageOneShowsFiveGreySkillsAtLevelOneAndTheOthersAreLocked) {
  SkillsPhone phone("first", [](PlayerData& d) {
    d.skillsOwned = kFirstUnlock;
    d.skillsEquipped = {10};
  });
  phone.open();
  EXPECT_FALSE(phone.at("Skills/Page0/Lock").activeSelf());
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(phone.text(SkillsPhone::skill(0, k) + "/Level/Text"), "1");
    EXPECT_EQ(phone.slider(SkillsPhone::skill(0, k) + "/Experience"), 0);
    EXPECT_EQ(phone.colour(0, k), kGrey);
  }
  // The progression has put the tree at 5 of its 15 levels on the hub's start.
  EXPECT_FLOAT_EQ(phone.slider("Skills/Page0/Tree/Progress"), 0.33f);
  EXPECT_EQ(phone.text("Skills/Equipped/Count"), "0/2");
  // Page 2 is locked: the caption and the levels so far against the first requirement (15).
  ASSERT_TRUE(phone.at("Skills/Page1/Lock").activeSelf());
  EXPECT_EQ(phone.text("Skills/Page1/Lock/Caption"), "Level up your skills to unlock:\n5/15");
  EXPECT_TRUE(phone.at("Skills/Page2/Lock").activeSelf());
  EXPECT_EQ(phone.text("Skills/Page2/Lock/Caption"), "Level up your skills to unlock:\n5/35");
  // A tap on a locked page's cover does nothing.
  phone.tap(SkillsPhone::skill(1, 2));
  EXPECT_EQ(phone.player()->skillsEquipped, (std::vector<int>{10}));
}

TEST(HubSkills, TwoEquipFillTheAllowanceAThirdIsRefusedAndAnEquippedOneComesOff) {
  SkillsPhone phone("equip", [](PlayerData& d) {
    d.skillsOwned = kFirstUnlock;
    d.skillsEquipped = {10};
  });
  phone.open();
  phone.tap(SkillsPhone::skill(0, 1));
  phone.tap(SkillsPhone::skill(0, 3));
  EXPECT_EQ(phone.text("Skills/Equipped/Count"), "2/2");
  EXPECT_EQ(phone.player()->skillsEquipped, (std::vector<int>{10, 10011, 10013}));
  EXPECT_EQ(phone.colour(0, 1), kWhite);
  EXPECT_EQ(phone.colour(0, 3), kWhite);
  EXPECT_EQ(phone.colour(0, 2), kGrey);

  const Vec3 counterPlace = phone.at("Skills/Equipped").transform().localPosition();
  phone.tap(SkillsPhone::skill(0, 5));
  EXPECT_TRUE(phone.errorClipPlayed());
  EXPECT_NE(phone.at("Skills/Equipped").transform().localPosition(), counterPlace) << "the counter should shake";
  EXPECT_EQ(phone.player()->skillsEquipped, (std::vector<int>{10, 10011, 10013}));
  EXPECT_EQ(phone.colour(0, 5), kGrey);
  phone.engine.runFrames(30);
  EXPECT_EQ(phone.at("Skills/Equipped").transform().localPosition(), counterPlace);

  phone.tap(SkillsPhone::skill(0, 1));
  EXPECT_EQ(phone.text("Skills/Equipped/Count"), "1/2");
  EXPECT_EQ(phone.player()->skillsEquipped, (std::vector<int>{10, 10013}));
  EXPECT_EQ(phone.colour(0, 1), kGrey);
  // Reopened, the counters are counted again from the profile.
  phone.tap("SkillButton");
  phone.settle();
  phone.open();
  EXPECT_EQ(phone.text("Skills/Equipped/Count"), "1/2");
}

TEST(HubSkills, LevelsExperienceAndTheTopLevelReadFromTheCodes) {
  SkillsPhone phone("levels", [](PlayerData& d) {
    d.skillsOwned = {4010, 42511, 10012, 50013, 59914, 10015, 20, 10021, 10022, 10023, 10024, 10025};
    d.skillsEquipped = {10012, 10021};
  });
  phone.open();
  EXPECT_EQ(phone.text(SkillsPhone::skill(0, 1) + "/Level/Text"), "4");
  EXPECT_FLOAT_EQ(phone.slider(SkillsPhone::skill(0, 1) + "/Experience"), 0.25f);
  EXPECT_EQ(phone.text(SkillsPhone::skill(0, 3) + "/Level/Text"), "-");
  EXPECT_EQ(phone.text(SkillsPhone::skill(0, 4) + "/Level/Text"), "-");
  EXPECT_FLOAT_EQ(phone.slider(SkillsPhone::skill(0, 4) + "/Experience"), 0.99f);
  // 16 levels complete the first tree (15): the progression writes its base at 100 percent,
  // code 10010, which counts as a level of its own.
  EXPECT_EQ(phone.player()->skillsOwned[0], 10010);
  EXPECT_FLOAT_EQ(phone.slider("Skills/Page0/Tree/Progress"), 1.0f);
  EXPECT_FALSE(phone.at("Skills/Page1/Lock").activeSelf());
  EXPECT_EQ(phone.colour(0, 2), kWhite);
  EXPECT_EQ(phone.colour(1, 1), kWhite);
  EXPECT_EQ(phone.text("Skills/Equipped/Count"), "2/4");
  // The third tree counts every level but its own base: 1 + 4 + 1 + 5 + 5 + 1 + 1 x 5.
  EXPECT_EQ(phone.text("Skills/Page2/Lock/Caption"), "Level up your skills to unlock:\n22/35");
}

TEST(HubSkills, AnEquippedSkillReachesTheHuntersStatistics) {
  SkillsPhone phone("stats", [](PlayerData& d) {
    d.skillsOwned = {10, 50011, 10012, 10013, 10014, 10015};
    d.skillsEquipped = {10};
  });
  phone.open();
  const EquipmentStatistics before = phone.player()->stats();
  phone.tap(SkillsPhone::skill(0, 1));  // raw power at level 5
  const EquipmentStatistics after = phone.player()->stats();
  EXPECT_GT(after.rawDamageExtraPercent, before.rawDamageExtraPercent);
  phone.tap(SkillsPhone::skill(0, 1));
  EXPECT_EQ(phone.player()->stats().rawDamageExtraPercent, before.rawDamageExtraPercent);
}

}  // namespace
}  // namespace tf::test
