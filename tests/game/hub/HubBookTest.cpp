// The monster book as the player taps it: a category's entry buttons popping in and the rest
// hidden, a category press ignored while the last one animates, the set-bonus and monster
// sub-pages, the information box with its texts and pictures (none for a monster that drops
// nothing), and the catalogue read once per language.
#include "tests/game/hub/HubPhone.h"

#include "game/hub/ItemUi.h"
#include "game/hub/bookUI.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// The hub's assets with small book catalogues for English and Traditional Chinese.
const std::filesystem::path& bookAssets() {
  // Being a function-local static, the overlay is built on the first call and shared by each test
  // here, and the reference returned below stays valid after the call.
  static const AssetOverlay overlay = [] {
    const std::filesystem::path hub = hubAssets(), fixtures = TF_FIXTURE_DIR;
    AssetOverlay o("hub-book");
    // The folder holding the catalogues is left out of the first mirror and mirrored by itself, so
    // that just the two book files can be replaced by fixtures while its other files stay the
    // hub's.
    o.mirror(hub, "", {"OtherItems"});
    o.mirror(hub / "OtherItems", "OtherItems", {"bookInfo1.json", "bookInfo3.json"});
    for (const char* f : {"bookInfo1.json", "bookInfo3.json"})
      o.link(std::filesystem::path("OtherItems") / f, fixtures / "game/book" / f);
    return o;
  }();
  return overlay.root();
}

struct BookPhone : HubPhone {
  // A constructor cannot use gtest's ASSERT macros, so a failed boot throws; the test then fails
  // there instead of running against a hub that is not up.
  explicit BookPhone(const std::string& name, const std::function<void(PlayerData&)>& profile = {})
      : HubPhone("book-" + name, profile, bookAssets()) {
    if (!boot()) throw std::runtime_error("the hub did not come up");
  }

  bookUI& book() { return *at("Book").getComponent<bookUI>(); }
  // The 27 entry buttons are one pool reused by the pages: Entry0 is a consumable, a bait, a
  // monster or a bonus depending on what was tapped last. Entries 18-20 open the set-bonus pages
  // and 21-26 the star pages.
  static std::string entry(int i) { return "Book/Entries/Entry" + std::to_string(i); }
  ItemUi& info(int i) { return *at(entry(i)).getComponent<ItemUi>(); }
  // The button toggles the book, so call this only while it is closed; the language test taps the
  // same button to close it.
  void open() {
    tap("BookButton");
    settle();
  }
  void category(int i) {
    tap("Book/Category" + std::to_string(i));
    settle();
  }
  // Indices come out ascending, so a page can be compared directly with range().
  std::vector<int> shown() {
    std::vector<int> out;
    for (int i = 0; i < 27; ++i)
      if (at(entry(i)).activeSelf()) out.push_back(i);
    return out;
  }
  int slotsShown() {
    int n = 0;
    for (int k = 0; k < 16; ++k) n += at("Book/InfoBox/Slot" + std::to_string(k)).activeSelf() ? 1 : 0;
    return n;
  }
};

// Half-open: range(18, 21) gives 18, 19, 20, and equal bounds give an empty list.
std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i < to; ++i) v.push_back(i);
  return v;
}

TEST(HubBook, ACategoryPopsItsEntriesInAndAPressDuringTheAnimationIsIgnored) {
  BookPhone phone("categories");
  phone.open();
  EXPECT_TRUE(phone.shown().empty());
  phone.tap("Book/Category0");
  EXPECT_TRUE(phone.book().upInprogress);
  // Cleared so that the 19 expected below can come only from the second press.
  progressionManager::shared(phone.engine).buttonClicked = 0;
  phone.tap("Book/Category1");  // during the animation: nothing but the signal
  EXPECT_EQ(progressionManager::shared(phone.engine).buttonClicked, 19);
  phone.settle();
  EXPECT_FALSE(phone.book().upInprogress);
  // Still 0 after everything has settled: the press on category 1 was dropped, not queued until
  // the animation ended.
  EXPECT_EQ(phone.book().currentSelection, 0);
  EXPECT_EQ(phone.shown(), range(0, 16));
  EXPECT_EQ(phone.info(3).itemType, bookUI::kConsumable);
  EXPECT_EQ(phone.info(3).IndexOfItem, 3);
  EXPECT_EQ(phone.at(BookPhone::entry(3) + "/Picture").getComponent<Image>()->sprite(),
            phone.book().consumableImages[3]);
  EXPECT_FLOAT_EQ(phone.at(BookPhone::entry(3)).transform().localScale().x, bookUI::kButtonScale);
  EXPECT_FLOAT_EQ(phone.at("Book/Category0").transform().localScale().x, 1.1f);

  phone.category(1);
  EXPECT_EQ(phone.shown(), range(0, 18));
  // Choosing another category takes the earlier button from 1.1 down to 0.96.
  EXPECT_FLOAT_EQ(phone.at("Book/Category0").transform().localScale().x, 0.96f);
  phone.category(2);
  EXPECT_EQ(phone.shown(), range(0, 18));
  // Categories 1 and 2 both show 18 entries, so the item type is what proves that the page
  // changed.
  EXPECT_EQ(phone.info(17).itemType, bookUI::kSkill);
}

TEST(HubBook, TheMonsterCategoryShowsOnlyTheStarButtonsAndAStarPageItsMonsters) {
  BookPhone phone("monsters");
  phone.open();
  phone.category(4);
  EXPECT_EQ(phone.shown(), range(21, 27));
  EXPECT_TRUE(phone.at(BookPhone::entry(21) + "/Caption").activeSelf());
  EXPECT_FALSE(phone.at(BookPhone::entry(21) + "/Picture").activeSelf());
  // The star button leads to a page that starts again at Entry0, with the entries taking their
  // monsters from the onestar list in order.
  phone.tap(BookPhone::entry(21));  // one star
  phone.settle();
  const std::vector<int>& one = phone.book().onestar;
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(phone.shown(), range(0, static_cast<int>(one.size())));
  EXPECT_EQ(phone.info(0).itemType, bookUI::kMonster);
  // An entry carries the monster's number from the list, not its own position on the page.
  EXPECT_EQ(phone.info(0).IndexOfItem, one[0]);

  // Monster 0 drops three materials: three pictures. Monster 1 drops nothing.
  ASSERT_EQ(one[0], 0);
  // The taps below use entries 0 and 1 as monsters 0 and 1, which holds only while the list starts
  // this way.
  ASSERT_EQ(one[1], 1);
  phone.tap(BookPhone::entry(0));
  ASSERT_TRUE(phone.at("Book/InfoBox").activeSelf());
  EXPECT_EQ(phone.text("Book/InfoBox/Name"), "Monster 0");
  EXPECT_EQ(phone.text("Book/InfoBox/Description"), "A monster.");
  EXPECT_EQ(phone.text("Book/InfoBox/Second"), "");
  EXPECT_EQ(phone.slotsShown(), 3);
  EXPECT_EQ(phone.at("Book/InfoBox/Slot2/Picture").getComponent<Image>()->sprite(), phone.book().materials[2]);
  phone.tap("Book/InfoBox/Close");
  EXPECT_FALSE(phone.at("Book/InfoBox").activeSelf());
  phone.tap(BookPhone::entry(1));
  EXPECT_EQ(phone.text("Book/InfoBox/Name"), "Monster 1");
  // The box has just shown three pictures, so this also proves that slots left from the previous
  // monster are switched off.
  EXPECT_EQ(phone.slotsShown(), 0);
}

TEST(HubBook, TheSetBonusPagesAreNamedAndTheirEntriesAreWords) {
  BookPhone phone("bonuses");
  phone.open();
  phone.category(3);
  EXPECT_EQ(phone.shown(), range(18, 21));
  EXPECT_EQ(phone.text(BookPhone::entry(18) + "/Caption"), "Tier I Bonuses");
  EXPECT_EQ(phone.text(BookPhone::entry(20) + "/Caption"), "Tier III Bonuses");
  phone.tap(BookPhone::entry(19));
  phone.settle();
  EXPECT_EQ(phone.shown(), range(0, 7));
  EXPECT_TRUE(phone.at(BookPhone::entry(0) + "/Word").activeSelf());
  EXPECT_FALSE(phone.at(BookPhone::entry(0) + "/Picture").activeSelf());
  // The second tier's first entry is Bonus 8, so a page's entry number is not the bonus number.
  EXPECT_EQ(phone.text(BookPhone::entry(0) + "/Word"), "Bonus 8");
  phone.tap(BookPhone::entry(0));
  EXPECT_EQ(phone.text("Book/InfoBox/Name"), "Bonus 8");
  EXPECT_EQ(phone.text("Book/InfoBox/Description"), "A set bonus.");
  EXPECT_EQ(phone.slotsShown(), 0);
}

TEST(HubBook, ABaitShowsTheMonstersItDrawsAndAConsumableItsThreeTexts) {
  BookPhone phone("bait");
  phone.open();
  phone.category(1);
  phone.tap(BookPhone::entry(0));
  EXPECT_EQ(phone.text("Book/InfoBox/Name"), "Bait 0");
  EXPECT_EQ(phone.text("Book/InfoBox/Second"), "");
  EXPECT_EQ(phone.slotsShown(), 2);
  const auto& portraits = phone.hub().huntInfoPanelScrip->monsterIndex;
  // Slots fill in the order of the bait's monsters, not by monster number: the second slot holds
  // portrait 2. The portraits are those of the hunt panel.
  EXPECT_EQ(phone.at("Book/InfoBox/Slot1/Picture").getComponent<Image>()->sprite(), portraits[2]);
  phone.tap("Book/InfoBox/Close");
  phone.category(0);
  phone.tap(BookPhone::entry(5));
  EXPECT_EQ(phone.text("Book/InfoBox/Name"), "Drink 5");
  // The same field was empty for the bait, so the text has to be filled in again when the kind of
  // item changes.
  EXPECT_EQ(phone.text("Book/InfoBox/Second"), "Sold in the shop.");
  EXPECT_EQ(phone.slotsShown(), 0);
}

TEST(HubBook, TheCatalogueIsReadOncePerLanguage) {
  BookPhone phone("language");
  phone.open();
  ASSERT_TRUE(phone.book().loaded);
  EXPECT_EQ(phone.book().languageloaded, 1);
  // A marker put in the loaded catalogue in memory; reading the file again on the next opening
  // would overwrite it. The bars separate the name, the description and the second text.
  phone.book().bookinfolist["1-0"] = "Kept|Not read again|-";
  phone.tap("BookButton");
  phone.settle();
  phone.open();
  EXPECT_EQ(phone.book().bookinfolist["1-0"], "Kept|Not read again|-");
  phone.tap("BookButton");
  phone.settle();
  // Changed while the book is closed; the next opening compares languages and reads the other
  // catalogue, which replaces the marker with the fixture's text.
  phone.player()->languageindex = 3;
  phone.open();
  EXPECT_EQ(phone.book().languageloaded, 3);
  EXPECT_EQ(phone.book().bookinfolist["1-0"], "藥水0|效果|商店");
}

}  // namespace
}  // namespace tf::test
