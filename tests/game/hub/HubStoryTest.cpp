// The story's steps on the hub, through the tutorial menu's next control: a new hunter's first
// message and the training hunt started alone from the map's card; after the training the
// equipment stage with its markers.
#include "tests/game/hub/HubPhone.h"

#include "game/hub/Huntinfo.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"
#include "game/services/UiTutorial.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(HubStory, ANewHuntersNextControlStartsTheTrainingHuntAloneFromTheMapsCard) {
  HubPhone phone("story-first", [](PlayerData& d) { d.tutorialState = 0; });
  ASSERT_TRUE(phone.boot());
  phone.settle();
  EXPECT_EQ(phone.menus().MenuMode, HubMenus::kTutorial);
  EXPECT_EQ(phone.text("Tutorial/Message/Text").rfind("Welcome to the hunters' lodge!", 0), 0u);
  const Huntinfo& card = *phone.at("Map").child(10)->getComponent<Huntinfo>();
  EXPECT_EQ(card.mapIndex, 8);
  EXPECT_EQ(card.loacalHuntIndex, 1);
  EXPECT_FALSE(progressionManager::shared(phone.engine).tutorialInprogress);
  phone.tap("Tutorial/Next");
  EXPECT_TRUE(progressionManager::shared(phone.engine).tutorialInprogress);
  EXPECT_TRUE(phone.hub().gameStart);
  EXPECT_EQ(phone.player()->getStatus(), 801);                             // map 8, hunt 1
  EXPECT_EQ(progressionManager::shared(phone.engine).tribueHuntIndex, 0);  // no story hunt
}

TEST(HubStory, AfterTheTrainingTheNextControlOpensStageTwoWithTheBoardAndEquipmentMarked) {
  HubPhone phone("story-stage-two", [](PlayerData& d) { d.tutorialState = 1; });
  ASSERT_TRUE(phone.boot());
  phone.settle();
  ASSERT_EQ(phone.menus().MenuMode, HubMenus::kTutorial);
  EXPECT_EQ(phone.text("Tutorial/Message/Text").rfind("Well done, your training is over!", 0), 0u);
  EXPECT_EQ(phone.at("BoardButton").childCount(), 2u);
  phone.tap("Tutorial/Next");
  phone.settle();
  EXPECT_EQ(phone.player()->tutorialState, 2);
  EXPECT_EQ(phone.menus().MenuMode, -1);  // the tutorial menu closed
  EXPECT_EQ(phone.at("BoardButton").childCount(), 3u);
  EXPECT_EQ(phone.at("EquipButton").childCount(), 3u);
  EXPECT_FALSE(phone.hub().gameStart);
  // The equipment lesson: the bag, then the fourth box; done, it writes mark 5.
  phone.tap("EquipButton");
  phone.settle();
  EXPECT_EQ(phone.at("Equip/Items/Bag").childCount(), 2u);  // its glyph and the marker
  phone.tap("Equip/Items/Bag");
  EXPECT_EQ(phone.at("Equip/Items/Bag").childCount(), 1u);
  GameObject& box = phone.at("Equip/Items/Grid/Box3");  // its label, the bag's tile, the marker
  ASSERT_EQ(box.childCount(), 3u);
  EXPECT_EQ(box.child(2)->name(), "Attention");
  phone.tap("Equip/Items/Grid/Box3");
  EXPECT_EQ(box.childCount(), 2u);
  EXPECT_EQ(phone.player()->tutorialState, 52);
}

// Stage 3 on the real menus: each lesson lies on its own menu when it first opens, with the
// messages of its page, and goes at the menu's first use, which writes the lesson's mark in
// front of the state; with all five marks the board is marked. None comes back afterwards.
TEST(HubStory, EachStageThreeLessonExplainsItsMenuOnceAndGoesAtItsFirstUse) {
  HubPhone phone("story-stage-three", [](PlayerData& d) {
    d.tutorialState = 123;
    d.skillsOwned = {10, 10011, 10012, 10013, 10014, 10015};
    d.skillsEquipped = {10};
  });
  ASSERT_TRUE(phone.boot());
  phone.settle();
  LanguageManger* language = phone.engine.scene().findObjectOfType<LanguageManger>();
  ASSERT_TRUE(language);
  Text& expected = phone.engine.scene().createGameObject("Expected").addComponent<Text>();
  auto message = [&](int k) {
    language->setTutorialText(expected.gameObject(), k);
    return expected.text();
  };
  struct Lesson {
    const char *button, *panel;
    std::size_t page;        // the overlay's child shown
    int firstMessage, tips;  // tips: cards on the page, each with the next message; 0 for a single text
    const char* use;         // the first use that ends the lesson
    int stateAfter;
  };
  const Lesson lessons[] = {
      {"ShopButton", "Shop", 5, 34, 0, "Shop/Consumables", 7123},
      {"SkillButton", "Skills", 1, 25, 5, "Skills/Page0/Skill2", 37123},
      {"ScoutButton", "Scout", 3, 31, 2, "Scout/Type1", 437123},
      {"BookButton", "Book", 4, 33, 0, "Book/Category0", 6437123},
      {"CraftButton", "Craft", 2, 30, 0, "Craft/Bows", 56437123},
  };
  const std::size_t boardChildren = phone.at("BoardButton").childCount();
  for (const Lesson& l : lessons) {
    SCOPED_TRACE(l.panel);
    EXPECT_EQ(phone.at(l.button).childCount(), 3u);  // marked
    phone.tap(l.button);
    phone.settle();
    GameObject* overlay = phone.at(l.panel).find("HubTutorial");
    ASSERT_TRUE(overlay);
    for (std::size_t k = 0; k < overlay->childCount(); ++k)
      EXPECT_EQ(overlay->child(k)->activeSelf(), k == l.page) << k;
    GameObject& page = *overlay->child(l.page);
    if (l.tips == 0) {
      EXPECT_EQ(page.child(0)->getComponent<Text>()->text(), message(l.firstMessage));
    } else {
      ASSERT_EQ(page.childCount(), static_cast<std::size_t>(l.tips));
      for (int i = 0; i < l.tips; ++i)
        EXPECT_EQ(page.child(static_cast<std::size_t>(i))->child(0)->getComponent<Text>()->text(),
                  message(l.firstMessage + i))
            << i;
    }
    EXPECT_EQ(phone.engine.scene().findObjectsOfType<UiTutorial>().size(), 1u);  // the other lessons still wait
    Ref<GameObject> shown = overlay;
    phone.tap(l.use);
    phone.engine.runFrames(5);
    EXPECT_FALSE(shown);
    EXPECT_EQ(phone.player()->tutorialState, l.stateAfter);
    EXPECT_EQ(phone.at("BoardButton").childCount(), boardChildren + (l.stateAfter > 9999999 ? 1 : 0));
    phone.tap(l.button);  // closed again
    phone.settle();
  }
  for (const Lesson& l : lessons) {
    SCOPED_TRACE(l.panel);
    phone.tap(l.button);
    phone.settle();
    EXPECT_FALSE(phone.at(l.panel).find("HubTutorial"));
    phone.tap(l.button);
    phone.settle();
  }
  EXPECT_EQ(phone.player()->tutorialState, 56437123);
}

// Stage 3's crafting lesson: its overlay lies on the crafting menu the first time it opens and
// goes when a list is switched, which writes its mark.
TEST(HubStory, TheCraftingLessonExplainsTheMenuUntilAListIsSwitched) {
  HubPhone phone("story-craft-lesson", [](PlayerData& d) { d.tutorialState = 123; });
  ASSERT_TRUE(phone.boot());
  phone.settle();
  EXPECT_EQ(phone.at("CraftButton").childCount(), 3u);  // marked
  phone.tap("CraftButton");
  phone.settle();
  GameObject* overlay = phone.at("Craft").find("HubTutorial");
  ASSERT_TRUE(overlay);
  GameObject& page = *overlay->child(2);
  EXPECT_TRUE(page.activeSelf());
  EXPECT_FALSE(overlay->child(0)->activeSelf());
  EXPECT_EQ(page.child(0)->getComponent<Text>()->text().rfind("Turn monster materials into armour", 0), 0u);
  EXPECT_EQ(phone.player()->tutorialState, 123);
  Ref<GameObject> shown = overlay;
  phone.tap("Craft/Bows");
  EXPECT_FALSE(shown);
  EXPECT_EQ(phone.player()->tutorialState, 5123);
}

}  // namespace
}  // namespace tf::test
