/*
 * Plays hunts through the in-game menu and checks what they leave behind: the target counters, the
 * win banner, the result screen and what the player is paid. Each test boots its own phone, starts
 * a hunt with startHunt and waits in huntRunning until play is on. Kills are then reported
 * straight to the menu through monsterHuntered, so no monster has to be fought. Results are read
 * back from the menu, the player's material array and the interface's sound source. SetUp has to
 * boot the phone before it loads the two sprites, because kills are matched to targets by those
 * pictures.
 */
#include "tests/game/huntflow/HuntPhone.h"

#include "game/data/ProfileFile.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct HuntResults : ::testing::Test {
  HuntPhone phone{"results", {0.5f, 3.0f, false}};
  std::shared_ptr<const Sprite> target, other;

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    target = phone.sprite("Monster");
    other = phone.sprite("OtherMonster");
  }
  IngameMenu& menu() { return phone.menu(); }
  // The counter is the text on the slot's first child, written as kills so far over kills needed,
  // such as "1/2".
  std::string slotText(int slot) {
    return menu().monsterDisplay[static_cast<std::size_t>(slot)]->gameObject().child(0)->getComponent<Text>()->text();
  }
  bool won() { return menu().successPanel->gameObject().activeSelf(); }
  // Money sits in the same array as the materials, at index 327, so paying out money and paying
  // out materials change one array.
  int money() { return (*phone.player()->materialowned)[327]; }
  int owned(int material) { return (*phone.player()->materialowned)[material]; }
};

TEST_F(HuntResults, OneTargetOfTwoKillsCountsToTwoAndThenWins) {
  // The three arrays run in parallel, one entry per slot. A slot with target -1, count 0 and no
  // picture is unused, and its display stays hidden.
  phone.startHunt({4, -1, -1}, {2, 0, 0}, {target, nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  EXPECT_EQ(slotText(0), "0/2");
  EXPECT_FALSE(menu().monsterDisplay[1]->gameObject().activeSelf());
  EXPECT_TRUE(menu().checkIfHuntered(target));
  EXPECT_FALSE(menu().checkIfHuntered(other));

  menu().monsterHuntered(target, {1}, 10);
  EXPECT_EQ(slotText(0), "1/2");
  EXPECT_FALSE(won());
  EXPECT_TRUE(phone.inProgress());
  menu().monsterHuntered(target, {2}, 10);
  EXPECT_EQ(slotText(0), "2/2");
  EXPECT_TRUE(won());
  EXPECT_FALSE(phone.inProgress());
  EXPECT_EQ(phone.ui->inGameUISoundSource->clip(), phone.ui->inGameUIsounds[4]);
}

TEST_F(HuntResults, KillsOfOtherMonstersPayButCompleteNothing) {
  phone.startHunt({4, -1, -1}, {1, 0, 0}, {target, nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  menu().monsterHuntered(other, {5, 6}, 30);
  menu().monsterHuntered(nullptr, {7}, 5);  // a minion
  EXPECT_EQ(slotText(0), "0/1");
  EXPECT_FALSE(won());
  // Materials are appended in the order of the kills and money adds up (30 + 5 = 35), even from
  // kills that advance no target.
  EXPECT_EQ(menu().materialGained, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(menu().moneyReward, 35);
}

TEST_F(HuntResults, TheWonResultScreenPaysOnceAndLaysSevenMaterialsOutFivePlusTwo) {
  phone.startHunt({4, -1, -1}, {1, 0, 0}, {target, nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  // The starting amounts are kept because the checks below compare differences, not fixed totals.
  const int moneyBefore = money(), ownedBefore = owned(3);
  // Nine materials of seven kinds come from the two kills. Kind 3 drops twice here and once with
  // the target, so its tile must read "3", and the money is 20 + 100 = 120.
  menu().monsterHuntered(other, {0, 1, 2, 3, 3}, 20);
  menu().monsterHuntered(target, {4, 5, 6, 3}, 100);
  ASSERT_TRUE(won());
  // The banner grows, holds and folds into the result screen.
  ASSERT_TRUE(phone.engine.runUntil([&] { return menu().gameObject().activeSelf(); }, 400));
  EXPECT_FALSE(menu().successPanel->gameObject().activeSelf());
  EXPECT_EQ(money(), moneyBefore + 120);
  EXPECT_EQ(owned(3), ownedBefore + 3);

  GameObject& panel = menu().gameObject();
  // Nine children belong to the panel itself and the tiles follow them, so tile i is child 9 + i.
  ASSERT_EQ(panel.childCount(), 9u + 7u);
  const Vec3 origin = menu().materialImage->root().transform().localPosition();
  const std::vector<int> order{0, 1, 2, 3, 4, 5, 6};
  for (std::size_t i = 0; i < 7; ++i) {
    GameObject& tile = *panel.child(9 + i);
    const Vec3 p = tile.transform().localPosition();
    // Five tiles fill a row: tile 4 sits 75.6 to the right, and tile 5 returns to column 0, 13.2
    // lower. The row is cast to float before it is negated, since negating the unsigned i would
    // wrap around.
    EXPECT_NEAR(p.x - origin.x, static_cast<float>(i % 5) * 18.9f, 1e-4f) << i;
    EXPECT_NEAR(p.y - origin.y, -static_cast<float>(i / 5) * 13.2f, 1e-4f) << i;
    EXPECT_EQ(tile.getComponent<Image>()->sprite(), phone.ui->materials[static_cast<std::size_t>(order[i])]);
    EXPECT_EQ(tile.child(1)->getComponent<Text>()->text(), order[i] == 3 ? "3" : "1");
  }
  auto* moneyText = menu().moneyDisplay->gameObject().child(0)->getComponent<Text>();
  EXPECT_TRUE(menu().moneyDisplay->gameObject().activeSelf());
  EXPECT_EQ(moneyText->text(), "120");
  EXPECT_TRUE(menu().home->gameObject().activeSelf());
  EXPECT_FALSE(menu().monsterDisplay[0]->gameObject().activeSelf());
  EXPECT_TRUE(phone.network->isServerActive());  // the host stays where it is

  // Hiding the menu removes the tiles; hiding a menu without tiles removes nothing.
  phone.ui->inGameMenuToggle(false);
  // The children are counted only after a frame has passed, so that the removal has taken effect.
  phone.engine.frame();
  EXPECT_EQ(panel.childCount(), 9u);
  phone.ui->inGameMenuToggle(true);
  phone.ui->inGameMenuToggle(false);
  phone.engine.frame();
  EXPECT_EQ(panel.childCount(), 9u);
}

TEST_F(HuntResults, LosingAfterWinningChangesNothing) {
  phone.startHunt({4, -1, -1}, {1, 0, 0}, {target, nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  menu().monsterHuntered(target, {2}, 50);
  ASSERT_TRUE(won());
  // The loss is tried both ways: through the player's empty HP over a few frames, and by calling
  // failedHunt directly.
  phone.player()->vitals().HP = 0;
  phone.engine.runFrames(3);
  menu().failedHunt();
  EXPECT_FALSE(menu().failedPanel->gameObject().activeSelf());
  EXPECT_EQ(phone.ui->inGameUISoundSource->clip(), phone.ui->inGameUIsounds[4]);
  ASSERT_TRUE(phone.engine.runUntil([&] { return menu().gameObject().activeSelf(); }, 400));
  EXPECT_TRUE(menu().moneyDisplay->gameObject().activeSelf());  // the result of the win
}

TEST_F(HuntResults, AWonStoryHuntAdvancesTheStoryOnce) {
  progressionManager::shared(phone.engine).tribueHuntIndex = 1;
  phone.player()->tutorialState = 3;
  phone.startHunt({4, -1, -1}, {1, 0, 0}, {target, nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  menu().monsterHuntered(other, {}, 0);
  EXPECT_EQ(phone.player()->tutorialState, 3);  // not won yet
  menu().monsterHuntered(target, {}, 0);
  // The win moves the story from 3 to 13 and clears the hunt index. The earlier kill of another
  // monster must do neither.
  EXPECT_EQ(phone.player()->tutorialState, 13);
  EXPECT_EQ(progressionManager::shared(phone.engine).tribueHuntIndex, 0);
}

TEST_F(HuntResults, ANewHuntStartsFromNothing) {
  phone.startHunt({4, -1, -1}, {1, 0, 0}, {target, nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  menu().monsterHuntered(other, {1, 2}, 40);
  // The second setup comes while the first hunt still holds materials and 40 money, so anything
  // carried over would show.
  menu().setHuntInfo({4, 5, -1}, {1, 3, 0}, {target, other, nullptr});
  EXPECT_TRUE(menu().materialGained.empty());
  EXPECT_EQ(menu().moneyReward, 0);
  EXPECT_EQ(slotText(1), "0/3");
  EXPECT_TRUE(menu().quit->gameObject().activeSelf());
  EXPECT_FALSE(menu().home->gameObject().activeSelf());
}

}  // namespace
}  // namespace tf::test
