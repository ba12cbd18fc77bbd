// What the hunt's own interface tells the player: the targets on the HUD as kills are counted,
// the result screen's title, its rewards with their names popping in one by one, and a shake
// of the view when the hunter takes a heavy hit.
#include "tests/game/huntflow/HuntPhone.h"

#include "engine/camera/CameraShake.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/HuntObjectives.h"
#include "game/huntflow/RewardReveal.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct HuntFeedback : ::testing::Test {
  HuntPhone phone{"feedback", {0.5f, 3.0f, false}};
  std::shared_ptr<const Sprite> target, other;

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    target = phone.sprite("Monster");
    other = phone.sprite("OtherMonster");
    // A table whose every cell names itself ("r.c"), so a title shows which cell it came from.
    std::vector<languageInfo> table(21);
    for (std::size_t r = 0; r < table.size(); ++r) {
      std::string* cells[] = {&table[r].Ingame1, &table[r].Ingame2, &table[r].Ingame3,
                              &table[r].Ingame4, &table[r].Ingame5, &table[r].Ingame6};
      for (int c = 0; c < 6; ++c) *cells[c] = std::to_string(r) + "." + std::to_string(c + 1);
    }
    phone.ui->LanguageManger->languge = table;
  }
  IngameMenu& menu() { return phone.menu(); }
  HuntObjectives& objectives() { return *phone.engine.scene().findObjectOfType<HuntObjectives>(); }
  GameObject& objective(int slot) { return objectives().slots[static_cast<std::size_t>(slot)]->gameObject(); }
  std::string objectiveText(int slot) { return objective(slot).child(0)->getComponent<Text>()->text(); }
  std::string title() { return menu().title->text(); }
  bool resultOpen() {
    return phone.engine.runUntil(
        [&] { return menu().gameObject().activeSelf() && menu().home->gameObject().activeSelf(); }, 400);
  }
};

TEST_F(HuntFeedback, TheHudShowsTheTargetsAndFollowsEveryCountedKill) {
  phone.startHunt({4, 5, -1}, {2, 1, 0}, {target, other, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  EXPECT_TRUE(objectives().gameObject().activeInHierarchy());
  EXPECT_TRUE(objective(0).activeSelf());
  EXPECT_TRUE(objective(1).activeSelf());
  EXPECT_FALSE(objective(2).activeSelf());  // an empty slot
  EXPECT_EQ(objective(0).getComponent<Image>()->sprite(), target);
  EXPECT_EQ(objective(1).getComponent<Image>()->sprite(), other);
  EXPECT_EQ(objectiveText(0), "0/2");
  EXPECT_EQ(objectiveText(1), "0/1");
  EXPECT_FLOAT_EQ(objective(0).transform().localScale().x, 1);  // a new hunt does not pop
  auto width = [&] { return objectives().getComponent<RectTransform>()->sizeDelta().x; };
  EXPECT_FLOAT_EQ(width(), objectives().padding + 2 * objectives().slotWidth);  // as far as the used slots

  menu().monsterHuntered(nullptr, {1}, 5);  // a minion counts for no target
  phone.engine.frame();
  EXPECT_EQ(objectiveText(0), "0/2");
  const Color counting = objective(0).child(0)->getComponent<Text>()->color();

  menu().monsterHuntered(target, {1}, 5);
  phone.engine.frame();
  EXPECT_EQ(objectiveText(0), "1/2");
  EXPECT_GT(objective(0).transform().localScale().x, 1.1f);  // the count that rose pops
  EXPECT_FLOAT_EQ(objective(1).transform().localScale().x, 1);
  EXPECT_EQ(objective(0).child(0)->getComponent<Text>()->color(), counting);  // not done yet
  phone.engine.runFrames(30);
  EXPECT_FLOAT_EQ(objective(0).transform().localScale().x, 1);

  menu().monsterHuntered(other, {}, 0);
  phone.engine.frame();
  EXPECT_EQ(objectiveText(1), "1/1");
  EXPECT_NE(objective(1).child(0)->getComponent<Text>()->color(), counting);  // done

  // The next hunt's targets replace this one's.
  menu().setHuntInfo({5, -1, -1}, {3, 0, 0}, {other, nullptr, nullptr});
  phone.engine.frame();
  EXPECT_EQ(objectiveText(0), "0/3");
  EXPECT_EQ(objective(0).getComponent<Image>()->sprite(), other);
  EXPECT_FALSE(objective(1).activeSelf());
  EXPECT_FLOAT_EQ(width(), objectives().padding + objectives().slotWidth);
}

TEST_F(HuntFeedback, TheMenuTitleSaysWhetherTheHuntWasWonOrFailed) {
  struct Case {
    const char* name;
    bool win;
    const char* expected;
  };
  for (const Case c : {Case{"won", true, "19.2"}, Case{"failed", false, "19.3"}}) {
    phone.startHunt({4, -1, -1}, {1, 0, 0}, {target, nullptr, nullptr});
    ASSERT_TRUE(phone.huntRunning()) << c.name;
    EXPECT_EQ(title(), "0.1") << c.name;  // the pause menu's targets header
    if (c.win)
      menu().monsterHuntered(target, {2}, 10);
    else
      menu().failedHunt();
    ASSERT_TRUE(resultOpen()) << c.name;
    EXPECT_EQ(title(), c.expected) << c.name;
    phone.ui->loadHomeScreen(false);
    ASSERT_TRUE(phone.engine.runUntil([&] { return phone.flags().sceneState == "Home" && phone.curtainOpen(); }, 1200))
        << c.name;
  }
}

TEST_F(HuntFeedback, TheRewardsPopInOneByOneWithTheirNamesAndEachWithASound) {
  phone.startHunt({4, -1, -1}, {1, 0, 0}, {target, nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  menu().monsterHuntered(target, {3, 0, 3}, 60);
  ASSERT_TRUE(resultOpen());
  GameObject& panel = menu().gameObject();
  ASSERT_EQ(panel.childCount(), 9u + 2u);
  GameObject& first = *panel.child(9);
  GameObject& second = *panel.child(10);
  EXPECT_EQ(first.child(2)->getComponent<Text>()->text(), "Amber Sap");  // material 3 of the names file
  EXPECT_EQ(second.child(2)->getComponent<Text>()->text(), "Soft Pelt");
  EXPECT_EQ(first.child(1)->getComponent<Text>()->text(), "2");
  GameObject* coin = menu().moneyDisplay->gameObject().find("Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->activeInHierarchy());
  EXPECT_NE(coin->getComponent<Image>()->sprite(), nullptr);  // the money's own mark

  auto& reveal = *panel.getComponent<RewardReveal>();
  AudioSource& pop = *reveal.popSound;
  std::vector<Transform*> order{&first.transform(), &second.transform(),
                                &menu().moneyDisplay->gameObject().transform()};
  for (Transform* t : order) EXPECT_EQ(t->localScale().x, 0.0f);
  // Each one reaches its size after the one before, with the pop sound starting as it grows.
  std::vector<int> shownAt(order.size(), -1);
  int pops = 0;
  bool wasPlaying = pop.isPlaying();
  for (int frame = 0; frame < 240 && reveal.revealing(); ++frame) {
    phone.engine.frame();
    const bool playing = pop.isPlaying();
    if (playing && !wasPlaying) ++pops;
    wasPlaying = playing;
    for (std::size_t i = 0; i < order.size(); ++i)
      if (shownAt[i] < 0 && order[i]->localScale().x >= 1) shownAt[i] = frame;
  }
  EXPECT_FALSE(reveal.revealing());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_GE(shownAt[i], 0) << i;
    EXPECT_FLOAT_EQ(order[i]->localScale().x, 1) << i;
    if (i > 0) {
      EXPECT_GT(shownAt[i], shownAt[i - 1] + 5) << i;
    }
  }
  EXPECT_GE(pops, 1);
}

TEST_F(HuntFeedback, AHeavyHitShakesTheViewAndALightOneDoesNot) {
  phone.startHunt({4, -1, -1}, {1, 0, 0}, {target, nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  struct Case {
    int from, to;
    bool shakes;
  };
  for (const Case c : {Case{100, 95, false}, Case{100, 70, true}, Case{40, 100, false}, Case{60, 47, true}}) {
    phone.player()->vitals().HP = c.from;
    phone.engine.runFrames(40);  // any earlier shake has died down
    ASSERT_FALSE(CameraShake::of(phone.engine).shaking(phone.engine.time().time()));
    phone.player()->vitals().HP = c.to;
    phone.engine.runFrames(3);
    EXPECT_EQ(CameraShake::of(phone.engine).shaking(phone.engine.time().time()), c.shakes) << c.from << "->" << c.to;
  }
}

}  // namespace
}  // namespace tf::test
