/*
 * Checks the hunt's on-screen display inside a running hunt: vitals, enemy panels, damage numbers,
 * trackers and the item bar. The fixture boots a phone and starts a one-target hunt, then the
 * tests call UiManager directly or click its buttons and run frames until the animations have
 * ended. Panels are addressed by the index createEnemyPanel returned, which stays valid when a
 * panel closes and ends with clearPanels. Item slots are read from the player's itemsEquipped,
 * where one integer holds both the count and the item.
 */
#include "tests/game/huntflow/HuntPhone.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/huntflow/MonsterPanels.h"
#include "game/player/itemUsage.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct HuntHud : ::testing::Test {
  // A member of the fixture, so each test gets its own phone and hunt and nothing carries over
  // between tests.
  HuntPhone phone{"hud", {0.5f, 3.0f, false}};

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    phone.startHunt({0, -1, -1}, {1, 0, 0}, {phone.sprite("Monster"), nullptr, nullptr});
    ASSERT_TRUE(phone.huntRunning());
  }
  UiManager& ui() { return *phone.ui; }
  // The index must come from a panel created since the last clearPanels, which empties the list.
  GameObject& panel(int i) { return ui().panels().enemyPanels[static_cast<std::size_t>(i)]->gameObject(); }
  GameObject& slot(int i) { return *ui().itemBar().itemButtons[static_cast<std::size_t>(i)]; }
  // itemsToggle flips the bar, so this opens it only when it is down. The frames let the slots
  // finish growing.
  void openBar() {
    ui().itemsToggle();
    phone.engine.runFrames(60);
  }
  bool barShown() { return slot(0).activeSelf() && slot(0).transform().localScale().x > 0.99f; }
  // Goes through the button on the display, unlike openBar, so the button's wiring is tested as
  // well.
  void tapBarToggle() {
    ui().curtain().gamePlayUI->find("ItemToggle")->getComponent<Button>()->click();
    phone.engine.runFrames(60);
  }
};

TEST_F(HuntHud, VitalsFollowThePlayerEveryPhysicsStep) {
  phone.player()->vitals().HP = 40;
  phone.player()->vitals().RecoverableHP = 62;
  phone.engine.runFrames(3);
  // Vitals run to 100 and the bars to 1, so 40 hit points show as 0.40.
  EXPECT_FLOAT_EQ(ui().HpRaw->value(), 0.40f);
  EXPECT_FLOAT_EQ(ui().RecoverableHP->value(), 0.62f);
}

TEST_F(HuntHud, ANewPanelGoesLeftOfThePanelsStillShown) {
  const float aspect = 1920.0f / 1080.0f;
  // Gives about 781.33, the x of the first panel. A panel is 333 wide before scaling: a boss panel
  // at 0.5 takes 166.5, another at 0.3 takes 99.9.
  const float base = aspect * 952.25f / 2.1666667f;
  const int a = ui().createEnemyPanel(phone.sprite("Monster"), true);
  const int b = ui().createEnemyPanel(phone.sprite("Monster"), true);
  const int c = ui().createEnemyPanel(phone.sprite("OtherMonster"), true);
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({0, 1, 2}));
  EXPECT_NEAR(panel(1).transform().localPosition().x, base - 166.5f, 1e-3f);
  EXPECT_FLOAT_EQ(panel(2).transform().localPosition().y, 269.0f);
  panel(1).setActive(false);  // closed: keeps its index, takes no room
  const int d = ui().createEnemyPanel(phone.sprite("OtherMonster"), false);
  EXPECT_EQ(d, 3);
  // Only panels 0 and 2 are still shown, both boss sized: 781.33 - 333 = 448.33. Counting the
  // closed one as well would give 281.83.
  EXPECT_NEAR(panel(d).transform().localPosition().x, base - 2 * 166.5f, 1e-3f);
  EXPECT_FLOAT_EQ(panel(d).transform().localPosition().y, 345.0f);
  // The portrait sits in child 2's child 0; the panel grows from nothing to its size.
  EXPECT_EQ(panel(d).child(2)->child(0)->getComponent<Image>()->sprite(), phone.sprite("OtherMonster"));
  // Read before any frame has run, while the panel is still at the start of its growth.
  EXPECT_LT(panel(d).transform().localScale().x, 0.01f);
  phone.engine.runFrames(120);
  EXPECT_NEAR(panel(d).transform().localScale().x, 0.3f, 0.011f);
  EXPECT_NEAR(panel(0).transform().localScale().x, 0.5f, 0.011f);
}

TEST_F(HuntHud, ClosingAPanelSlidesTheLaterOnesOverByItsWidth) {
  ui().createEnemyPanel(phone.sprite("Monster"), true);
  ui().createEnemyPanel(phone.sprite("Monster"), false);
  ui().createEnemyPanel(phone.sprite("Monster"), false);
  phone.engine.runFrames(120);
  const Vec3 second = panel(1).transform().localPosition(), third = panel(2).transform().localPosition();
  ui().enemyPanelDown(0);
  ui().enemyPanelDown(1);  // waits for the first to finish, or the slides would not add up
  // Waits for the progress flag as well as for panel 1 to vanish, so that positions are not read
  // while a close is still under way.
  ASSERT_TRUE(phone.engine.runUntil([&] { return !panel(1).activeSelf() && !ui().panels().panelDownInProgress; }, 600));
  // The third panel moves for both closes, 166.5 + 99.9 = 266.4. The second moves only for the
  // first, 166.5, since its own close shifts just the panels after it.
  EXPECT_NEAR(panel(2).transform().localPosition().x, third.x + 333.0f * 0.5f + 333.0f * 0.3f, 1e-3f);
  EXPECT_FLOAT_EQ(panel(1).transform().localPosition().x, second.x + 333.0f * 0.5f);
  EXPECT_EQ(ui().panels().enemyPanels.size(), 3u);
}

TEST_F(HuntHud, DamageNumbersShakeTheirPanelOrNoneAtAll) {
  const int boss = ui().createEnemyPanel(phone.sprite("Monster"), true);
  phone.engine.runFrames(120);
  const Vec3 rest = panel(boss).transform().localPosition();
  // Gives the bar a known 0.9, so the loop below can show that the 0.1 passed with index -1
  // reaches no panel.
  ui().updateMonsterHp(boss, 0.9f);
  ui().damageAppear({2, 1}, 35, -1, 0.1f);  // no panel
  GameObject* number = nullptr;
  // Keeps the last child of that name, and a null result fails the assertion instead of being
  // dereferenced.
  for (std::size_t i = 0; i < ui().gameObject().childCount(); ++i)
    if (ui().gameObject().child(i)->name() == "DamageNumber") number = ui().gameObject().child(i);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->getComponent<Text>()->text(), "35");
  // The number is written twice, in the object and in its child, and both must agree.
  EXPECT_EQ(number->child(0)->getComponent<Text>()->text(), "35");
  EXPECT_NEAR(number->transform().position().y, 1.5f, 1e-4f);
  // The Ref turns false once the object is destroyed, which the raw pointer cannot show.
  Ref<GameObject> first = number;
  for (int i = 0; i < 200 && first; ++i) {
    phone.engine.frame();
    EXPECT_EQ(panel(boss).transform().localPosition(), rest);
    EXPECT_FLOAT_EQ(ui().panels().enemyPanels[0]->value(), 0.9f);
  }
  EXPECT_FALSE(first);  // grown, shrunk and gone

  ui().damageAppear({0, 0}, 12, boss, 0.5f);
  bool shook = false;
  for (int i = 0; i < 10; ++i) {
    phone.engine.frame();
    // One displaced frame is enough, as a shake may pass through the rest position on any single
    // frame. The shake is sideways only, at most 5 units.
    shook = shook || panel(boss).transform().localPosition().x != rest.x;
    EXPECT_NEAR(panel(boss).transform().localPosition().x, rest.x, 5.0001f);
    EXPECT_EQ(panel(boss).transform().localPosition().y, rest.y);
  }
  EXPECT_TRUE(shook);
  phone.engine.runFrames(200);
  EXPECT_FLOAT_EQ(ui().panels().enemyPanels[0]->value(), 0.5f);
  // Compared exactly: a shake that left even a small offset would add up over many hits.
  EXPECT_EQ(panel(boss).transform().localPosition(), rest);
}

TEST_F(HuntHud, ABusyTrackerSideKeepsItsPictureAndReturnsTheCallersIndex) {
  EXPECT_EQ(ui().trackerAppear(phone.sprite("Monster"), true, -1), 0);
  // The right side is taken, so the caller's own -1 comes back and the first picture stays. A free
  // side returns its own index, 0 for right and 1 for left, whatever was passed in, as the 7 below
  // shows.
  EXPECT_EQ(ui().trackerAppear(phone.sprite("OtherMonster"), true, -1), -1);
  EXPECT_EQ(ui().trackers().trackerRight->child(0)->getComponent<Image>()->sprite(), phone.sprite("Monster"));
  EXPECT_EQ(ui().trackerAppear(phone.sprite("OtherMonster"), false, 7), 1);
  phone.engine.runFrames(120);
  EXPECT_EQ(ui().trackers().trackerRight->transform().localScale(), Vec3(0.2f, 0.2f, 0.2f));
  // The negative x scale mirrors the left tracker.
  EXPECT_EQ(ui().trackers().trackerL->transform().localScale(), Vec3(-0.2f, 0.2f, 0.2f));
  ui().trackerDisappear(5);  // neither side
  ui().trackerDisappear(0);
  phone.engine.runFrames(120);
  EXPECT_FALSE(ui().trackers().trackerRight->activeSelf());
  EXPECT_FALSE(ui().trackers().tR);
  EXPECT_TRUE(ui().trackers().tL);
  EXPECT_EQ(ui().trackerAppear(phone.sprite("OtherMonster"), true, -1), 0);
  // Unlike trackerDisappear, which is given frames to finish, this must hide and reset the
  // trackers within the call, as no frame runs before the checks.
  ui().clearPanels();
  EXPECT_FALSE(ui().trackers().tR || ui().trackers().tL);
  EXPECT_FALSE(ui().trackers().trackerL->activeSelf());
  EXPECT_EQ(ui().trackers().trackerL->transform().localScale(), Vec3(0, 0, 0));
}

TEST_F(HuntHud, ClearingPanelsDestroysThemAndEmptiesTheLists) {
  ui().createEnemyPanel(phone.sprite("Monster"), true);
  ui().createEnemyPanel(phone.sprite("Monster"), false);
  // Taken before clearing, because the emptied list can no longer be indexed.
  Ref<GameObject> first = &panel(0);
  ui().clearPanels();
  phone.engine.frame();
  EXPECT_TRUE(ui().panels().enemyPanels.empty());
  EXPECT_TRUE(ui().panels().enemyBossCount.empty());
  EXPECT_FALSE(first);
}

TEST_F(HuntHud, AnItemSlotCountsDownToEmpty) {
  // Each slot holds count * 100 + item index, and -1 when empty: 205 is two of item 5, 304 is
  // three of item 4.
  phone.player()->itemsEquipped = {205, -1, 3 * 100 + 4};
  openBar();
  auto count = [&](int i) { return slot(i).child(1)->child(0)->getComponent<Text>()->text(); };
  EXPECT_EQ(count(0), "2");
  EXPECT_EQ(slot(0).child(0)->getComponent<Image>()->sprite(), ui().itemBar().items[5]);
  EXPECT_TRUE(slot(0).activeSelf());
  EXPECT_FALSE(slot(1).child(0)->activeSelf());
  EXPECT_EQ(count(2), "3");

  ui().useIdem(0);
  EXPECT_EQ(phone.player()->itemsEquipped[0], 105);
  EXPECT_EQ(ui().inGameUISoundSource->clip(), ui().inGameUIsounds[2]);
  // The last one goes from 105 to -1, not to 5, which would still name item 5 with a count of
  // zero.
  ui().useIdem(0);
  EXPECT_EQ(phone.player()->itemsEquipped[0], -1);
  EXPECT_EQ(phone.player()->itemsEquipped[2], 304);  // the other slots and the bag stay
  ui().itemsToggle();
  EXPECT_FALSE(slot(0).child(0)->activeSelf());
  EXPECT_FALSE(slot(0).child(1)->activeSelf());
}

TEST_F(HuntHud, AnEmptySlotPlaysSoundOneAndStillTogglesTheBar) {
  phone.player()->itemsEquipped = {-1, -1, -1};
  openBar();
  ASSERT_TRUE(ui().itemBar().itemup);
  EXPECT_TRUE(slot(0).activeSelf());
  ui().useIdem(1);
  EXPECT_EQ(ui().inGameUISoundSource->clip(), ui().inGameUIsounds[1]);
  // Using a slot toggles the bar even when the slot is empty, so the open bar is now on its way
  // down.
  EXPECT_FALSE(ui().itemBar().itemup);
  phone.engine.runFrames(60);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(slot(i).activeSelf());
    // The hidden slots are back at full scale, although closing hides them.
    EXPECT_EQ(slot(i).transform().localScale(), Vec3(1, 1, 1));
  }
}

// What the bar shows and what it counts itself as agree from the start, hunt after hunt, so
// that every tap of the toggle is seen.
TEST_F(HuntHud, TheFirstToggleOfEveryHuntOpensTheBar) {
  // The second pass matters most: the first leaves the bar open when going home, so the next hunt
  // must find it reset.
  for (int hunt = 0; hunt < 2; ++hunt) {
    EXPECT_FALSE(ui().itemBar().itemup) << hunt;
    EXPECT_FALSE(barShown()) << hunt;
    tapBarToggle();
    EXPECT_TRUE(ui().itemBar().itemup) << hunt;
    EXPECT_TRUE(barShown()) << hunt;
    tapBarToggle();
    EXPECT_FALSE(barShown()) << hunt;
    tapBarToggle();  // left open on the way home
    ui().loadHomeScreen(false);
    ASSERT_TRUE(phone.engine.runUntil([&] { return phone.flags().sceneState == "Home" && phone.curtainOpen(); }, 900));
    phone.startHunt({0, -1, -1}, {1, 0, 0}, {phone.sprite("Monster"), nullptr, nullptr});
    ASSERT_TRUE(phone.huntRunning());
  }
}

TEST_F(HuntHud, APotionUsedFromTheBarHealsThePlayerAndGoesAway) {
  phone.player()->itemsEquipped = {100, -1, -1};  // one potion: consumable 0
  phone.player()->vitals().HP = 30;
  phone.player()->vitals().RecoverableHP = 70;
  ui().useIdem(0);
  auto* effect = phone.player()->gameObject().getComponentInChildren<itemUsage>();
  ASSERT_NE(effect, nullptr);
  // No frame has run since the use, so the healing happens within the call: 30 becomes 70 and the
  // recoverable 70 becomes 100.
  EXPECT_EQ(phone.player()->vitals().HP, 70);
  EXPECT_EQ(phone.player()->vitals().RecoverableHP, 100);
  EXPECT_EQ(phone.player()->itemsEquipped[0], -1);
  // Watched through a Ref, because the effect pointer must not be used once its object is removed.
  Ref<GameObject> object = &effect->gameObject();
  phone.engine.runFrames(100);  // removed after 1.5 s
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace tf::test
