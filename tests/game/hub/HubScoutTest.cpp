// Scouting as the player taps it: a map, a paid scout type, baits in the slots and the send make
// a search that the hunts count down; the next opening resolves it into hunts in the hunt info
// panel. Refusals without a map or enough money, the locks the skills open, a pending search
// keeping its type off, and the resolution's chances, repeats and its bound on empty tables.
#include "tests/game/hub/HubPhone.h"

#include "engine/log/LogCapture.h"
#include "game/data/Catalogue.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/ScoutSearch.h"
#include "game/hub/scoutUI.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/huntflow/IngameMenu.h"
#include "game/monsters/EnemyState.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

#include <map>

namespace tf::test {
namespace {

// Tests scouting in two ways over one set of small tables. `ScoutPhone` boots a hub on them and
// taps through map, scout type, baits and send, then reads the player's search texts and the hunts
// listed by the info panel; `Tables` needs no hub and hands catalogue rows straight to
// `ScoutSearch`. A search text holds the scout type and the hunts left as two digits, then the map
// and the baits. Opening the scout menu is what resolves finished searches, so tests bring the
// count to zero first and open the menu afterwards.
constexpr int kMoney = ProfileDefaults::kMoneyKey;

// The hub's assets with small scouting tables for maps 1 to 4.
const std::filesystem::path& scoutAssets() {
  static const AssetOverlay overlay = [] {
    const std::filesystem::path hub = hubAssets(), fixtures = TF_FIXTURE_DIR;
    AssetOverlay o("hub-scout");
    // `OtherItems` is left out of the first mirror and mirrored by itself, so that the scouting
    // tables can be linked into it beside the hub's files.
    o.mirror(hub, "", {"OtherItems"});
    o.mirror(hub / "OtherItems", "OtherItems");
    for (int m : {1, 2, 3, 4}) {
      const std::string f = "MAP" + std::to_string(m) + "SCOUT.json";
      o.link(std::filesystem::path("OtherItems") / f, fixtures / "game/scout" / f);
    }
    return o;
  }();
  return overlay.root();
}

// n skill entries: the first tree, then more.
std::vector<int> skills(std::size_t n) {
  // `resize` cuts the list: 6 gives the first tree alone, 7 adds the entry 20. Above 14 it would
  // pad with zeros, so `n` has to stay within the list.
  std::vector<int> s{10, 10011, 10012, 10013, 10014, 10015, 20, 10021, 10022, 10023, 10024, 10025, 30, 10031};
  s.resize(n);
  return s;
}

// A phone whose hub is up once the constructor returns; a failed boot throws, so no tap is tried
// on a missing hub. `open()` and `close()` are the same press, since the button toggles the menu,
// and each relies on being called in the right state.
struct ScoutPhone : HubPhone {
  ScoutPhone(const std::string& name, const std::function<void(PlayerData&)>& profile)
      : HubPhone("scout-" + name, profile, scoutAssets()) {
    if (!boot()) throw std::runtime_error("the hub did not come up");
  }

  scoutUI& scout() { return *at("Scout").getComponent<scoutUI>(); }
  int money() { return (*player()->materialowned)[kMoney]; }
  void open() {
    tap("ScoutButton");
    settle();
  }
  void close() {
    tap("ScoutButton");
    settle();
  }
  // Needs the bait stage in place: the first tap opens the chooser for the slot, the second picks
  // from it.
  void bait(int slot, int bait) {
    tap("Scout/BaitStage/Slot" + std::to_string(slot));
    tap("Scout/BaitChooser/Bait" + std::to_string(bait));
  }
  std::vector<std::string> searches() {
    std::vector<std::string> out;
    for (const PlayerState::Text& t : player()->huntSearch) out.push_back(t.value_or("<none>"));
    return out;
  }
};

TEST(HubScout, AnExpertScoutWithTwoBaitsIsStoredCountedDownAndResolvedAtTheNextOpening) {
  ScoutPhone phone("expert", [](PlayerData& d) {
    d.skillsOwned = skills(7);
    d.materialOwned = std::map<int, int>{{kMoney, 1200}};
    d.baitOwned = std::map<int, int>{{3, 2}, {5, 1}};
  });
  phone.open();
  EXPECT_FALSE(phone.at("Scout/Type1/Lock").activeSelf());
  EXPECT_FALSE(phone.at("Scout/Type2/Lock").activeSelf());
  EXPECT_TRUE(phone.at("Scout/Type3/Lock").activeSelf());
  phone.tap("Scout/Map4");
  EXPECT_EQ(phone.scout().mapChoose, 4);
  EXPECT_EQ(phone.at("Scout/Map4").getComponent<Button>()->normalColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(phone.at("Scout/BaitStage").activeSelf()) << "no send before a payment";
  phone.tap("Scout/Type2");
  EXPECT_EQ(phone.money(), 700);
  EXPECT_EQ(phone.text("Scout/Money/Amount"), "700");
  EXPECT_EQ(phone.menus().noticeMode, 3);
  EXPECT_TRUE(phone.at("Scout/BaitStage").activeSelf());
  // Menus are blocked until the scout is sent.
  phone.tap("ShopButton");
  EXPECT_EQ(phone.menus().MenuMode, HubMenus::kScout);
  phone.engine.runFrames(40);

  phone.tap("Scout/BaitStage/Slot0");
  EXPECT_TRUE(phone.at("Scout/BaitChooser").activeSelf());
  EXPECT_EQ(phone.text("Scout/BaitChooser/Bait3/Count"), "2");
  EXPECT_EQ(phone.text("Scout/BaitChooser/Bait5/Count"), "1");
  EXPECT_EQ(phone.text("Scout/BaitChooser/Bait0/Count"), "0");
  phone.tap("Scout/BaitChooser/Bait3");
  EXPECT_FALSE(phone.at("Scout/BaitChooser").activeSelf());
  EXPECT_TRUE(phone.at("Scout/BaitStage/Slot0/Picture").activeSelf());
  phone.bait(2, 5);
  // Bait 5 has no second one: the middle slot stays empty.
  phone.bait(1, 5);
  EXPECT_FALSE(phone.at("Scout/BaitStage/Slot1/Picture").activeSelf());
  // One place per slot, with -1 for an empty one. The refused middle bait leaves its -1, and the
  // send skips it, so 3, -1, 5 ends up in the text as "3-5".
  EXPECT_EQ(phone.scout().baitsAdded, (std::array<int, 3>{3, -1, 5}));
  phone.tap("Scout/BaitStage/Go");
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"22-4-3-5"}));
  // The send uses up one of each bait placed; bait 5 keeps its key with a count of 0.
  EXPECT_EQ(*phone.player()->baitOwned, (std::map<int, int>{{3, 1}, {5, 0}}));
  EXPECT_EQ(phone.menus().noticeMode, -1);
  EXPECT_FALSE(phone.at("Scout/BaitStage").activeSelf());
  phone.settle();
  EXPECT_FALSE(phone.at("Scout/Type2").activeSelf()) << "its search is pending";
  EXPECT_NEAR(phone.at("Scout/Type1").transform().localPosition().y, -67, 1e-3);
  EXPECT_EQ(phone.scout().baitsAdded, (std::array<int, 3>{-1, -1, -1}));

  phone.close();
  // Called directly in place of playing a hunt: it takes one off the hunts left and keeps the
  // type, so 22 becomes 21 and then 20.
  phone.ui->updateScountHunt();
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"21-4-3-5"}));
  phone.open();  // still pending: nothing resolved
  EXPECT_EQ(phone.menus().noticeMode, -1);
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"21-4-3-5"}));
  phone.close();
  phone.ui->updateScountHunt();
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"20-4-3-5"}));
  // One less than 20 would be 19, which reads as a base scout with nine hunts left, so the count
  // has to stop at zero.
  phone.ui->updateScountHunt();  // a finished search stays finished
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"20-4-3-5"}));

  phone.open();
  EXPECT_TRUE(phone.searches().empty());
  EXPECT_EQ(phone.menus().noticeMode, 1);
  const std::vector<int>& found = phone.hub().huntInfoPanelScrip->scoutFoundHunt;
  ASSERT_FALSE(found.empty());
  for (int code : found) {
    SCOPED_TRACE(code);
    // A found hunt is coded as hunt times ten plus map: 34 is hunt 3 of map 4.
    EXPECT_EQ(code % 10, 4);
    const int hunt = code / 10;
    EXPECT_TRUE(hunt == 1 || hunt == 2 || hunt == 3 || hunt == 4) << "only rows of the table";
  }
  // The big row is sure for the expert's last group.
  EXPECT_NE(std::find(found.begin(), found.end(), 34), found.end());
  // Taking a found hunt puts it on its map.
  phone.tap("HuntInfo/Box0/Take");
  EXPECT_EQ(phone.player()->map4AvaHunt, (std::vector<int>{found[0] / 10}));
}

TEST(HubScout, RefusalsWithoutAMapOrMoneyAndALockedTypeSpendNothing) {
  ScoutPhone phone("refusals", [](PlayerData& d) {
    // Thirteen entries, so that the third type is refused for its price and not for its lock.
    d.skillsOwned = skills(13);
    d.materialOwned = std::map<int, int>{{kMoney, 900}};
  });
  phone.open();
  const Vec3 mapPlace = phone.at("Scout/Map1").transform().localPosition();
  phone.tap("Scout/Type1");
  EXPECT_TRUE(phone.errorClipPlayed());
  EXPECT_NE(phone.at("Scout/Map1").transform().localPosition(), mapPlace) << "the maps should shake";
  EXPECT_EQ(phone.money(), 900);
  // Seventy frames outlast the shake. The maps have to be back at exactly their old place, or
  // repeated refusals would push them further away.
  phone.engine.runFrames(70);
  EXPECT_EQ(phone.at("Scout/Map1").transform().localPosition(), mapPlace);

  phone.tap("Scout/Map2");
  const Vec3 moneyPlace = phone.at("Scout/Money").transform().localPosition();
  phone.tap("Scout/Type3");  // the master scout costs 1000
  EXPECT_TRUE(phone.errorClipPlayed());
  EXPECT_NE(phone.at("Scout/Money").transform().localPosition(), moneyPlace) << "the money should shake";
  EXPECT_EQ(phone.money(), 900);
  EXPECT_EQ(phone.menus().noticeMode, -1);
  EXPECT_FALSE(phone.at("Scout/BaitStage").activeSelf());
  EXPECT_TRUE(phone.player()->huntSearch.empty());
}

TEST(HubScout, LocksOpenWithTheSkillsAndShowTheProgressTowardTheNextTree) {
  // This profile is given no money of its own, so the 500 checked below is what a new profile
  // starts with, untouched by the tap under the lock.
  ScoutPhone none("locks-none", [](PlayerData& d) { d.skillsOwned.clear(); });
  none.open();
  EXPECT_TRUE(none.at("Scout/Type1/Lock").activeSelf());
  none.tap("Scout/Map1");
  none.tap("Scout/Type1");  // under its lock
  EXPECT_EQ(none.money(), 500);

  ScoutPhone first("locks-first", [](PlayerData& d) { d.skillsOwned = {10, 20011, 10012, 10013, 10014, 10015}; });
  first.open();
  EXPECT_FALSE(first.at("Scout/Type1/Lock").activeSelf());
  EXPECT_EQ(first.text("Scout/Type2/Lock/Caption"), "Level up your skills to unlock:\n6/15");
  EXPECT_EQ(first.text("Scout/Type3/Lock/Caption"), "Level up your skills to unlock:\n6/35");
}

TEST(HubScout, APendingBaseSearchKeepsTheBaseTypeOff) {
  ScoutPhone phone("pending", [](PlayerData& d) {
    d.skillsOwned = skills(6);
    // A base scout with one hunt left on map 2 and no baits. Opening the menu leaves the text as
    // it is and takes Type1 off the panel, while Type2 stays.
    d.huntsearch = {"11-2"};
  });
  phone.open();
  EXPECT_FALSE(phone.at("Scout/Type1").activeSelf());
  EXPECT_TRUE(phone.at("Scout/Type2").activeSelf());
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"11-2"}));
}

TEST(HubScout, AFinishedSearchThatCannotBeReadIsKeptAndLogged) {
  // The unreadable text stands before the finished one and must not stop it from being resolved.
  ScoutPhone phone("unreadable", [](PlayerData& d) { d.huntsearch = {"x-4", "10-2"}; });
  log::LogCapture capture;
  phone.open();
  EXPECT_TRUE(capture.containsPart("scouting search \"x-4\" is not counter-map-baits"));
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"x-4"}));
  const std::vector<int>& found = phone.hub().huntInfoPanelScrip->scoutFoundHunt;
  EXPECT_NE(std::find(found.begin(), found.end(), 32), found.end());
}

// A hunt from the map, started alone, its monsters struck down, and the result screen's way home.
void winHuntFromMap(ScoutPhone& phone, int map, int hunt) {
  // A failed assert in here ends only this function, so callers wrap it in
  // `ASSERT_NO_FATAL_FAILURE` to stop as well. The hub must have no notice open, or the Map button
  // is refused.
  phone.tap("MapButton");
  phone.settle();
  phone.tap("Map/M" + std::to_string(map));
  phone.settle();
  const uiHuntInfoPanel& panel = *phone.hub().huntInfoPanelScrip;
  std::string box;
  // The box is found by map and hunt, as its position depends on what else is listed; an inactive
  // box offers nothing to tap.
  for (std::size_t b = 0; b < panel.huntinFoBoxes.size(); ++b) {
    const Huntinfo* info = panel.huntinFoBoxes[b]->getComponent<Huntinfo>();
    if (panel.huntinFoBoxes[b]->gameObject().activeSelf() && info->mapIndex == map && info->loacalHuntIndex == hunt)
      box = "HuntInfo/Box" + std::to_string(b);
  }
  ASSERT_FALSE(box.empty()) << "hunt " << map << ":" << hunt << " is not on its map";
  phone.tap(box + "/Alone");
  // The wait ends with the hub's `home` gone, so `panel` and its boxes must not be used below.
  ASSERT_TRUE(phone.engine.runUntil([&] { return !phone.ui->curtain().home && phone.environment->state; }, 900));
  ASSERT_TRUE(
      phone.engine.runUntil([&] { return !phone.engine.scene().findObjectsOfType<EnemyState>().empty(); }, 600));
  IngameMenu& menu = *phone.ui->ingGameMenu;
  ASSERT_TRUE(phone.engine.runUntil(
      [&] {
        // The condition does the killing while it is polled, so monsters that appear later are
        // struck too. Inactive and dying ones, and those with no hit points left, are passed over,
        // so that a kill is not struck a second time.
        for (EnemyState* e : phone.engine.scene().findObjectsOfType<EnemyState>())
          if (e->gameObject().activeInHierarchy() && !e->die && e->remainHp.get() > 0)
            e->enemyDamage(100000, 0, 0, 0, 0, 0, 0, e->transform().position().xy(), true, false);
        // Won: every target counted, and the result screen offers the way home.
        return menu.monsterNumnberHunted == menu.monsterNumnbers && menu.home->gameObject().activeInHierarchy();
      },
      3000))
      << phone.engine.scene().findObjectsOfType<EnemyState>().size() << " monsters, " << menu.monsterNumnberHunted[0]
      << " of " << menu.monsterNumnbers[0] << " hunted";
  const Vec2 home = menu.home->getComponent<RectTransform>()->screenRect().center();
  phone.engine.runFrames(120);
  phone.touches({touch(0, 0, TouchPhase::Began, home), touch(0.04, 0, TouchPhase::Ended, home)});
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ui->curtain().home && phone.curtainOpen(); }, 900));
  phone.settle();
}

TEST(HubScout, ASearchCountsDownWithAPlayedHuntAndAHuntItFindsIsTakenAndWon) {
  ScoutPhone phone("to-the-win", [](PlayerData& d) {
    d.skillsOwned = skills(6);
    d.materialOwned = std::map<int, int>{{kMoney, 600}};
    d.baitOwned = std::map<int, int>{{2, 1}};
    d.map1AvaHunt = {1};
  });
  phone.open();
  phone.tap("Scout/Map1");
  phone.tap("Scout/Type1");
  phone.engine.runFrames(40);
  phone.bait(0, 2);
  phone.tap("Scout/BaitStage/Go");
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"11-1-2"}));
  phone.close();

  // The one hunt a base scout waits for: played from the map, won, and home by the result screen.
  ASSERT_NO_FATAL_FAILURE(winHuntFromMap(phone, 1, 1));
  EXPECT_EQ(phone.searches(), (std::vector<std::string>{"10-1-2"}));
  EXPECT_TRUE(phone.player()->map1AvaHunt.empty());

  phone.open();
  EXPECT_TRUE(phone.searches().empty());
  ASSERT_EQ(phone.menus().noticeMode, 1);
  // A copy, so that the taps in the loop below cannot change the list it runs over.
  const std::vector<int> found = phone.hub().huntInfoPanelScrip->scoutFoundHunt;
  // The small row is the first group's only row: its hunt 1 is always found.
  ASSERT_NE(std::find(found.begin(), found.end(), 11), found.end());
  // Box b is taken to show the found hunt at index b, for the first five. The code 11 is hunt 1 of
  // map 1.
  for (std::size_t b = 0; b < found.size() && b < 5; ++b)
    if (found[b] == 11) phone.tap("HuntInfo/Box" + std::to_string(b) + "/Take");
  EXPECT_EQ(phone.player()->map1AvaHunt, (std::vector<int>{1}));
  phone.tap("HuntInfo/Close");
  phone.settle();
  phone.close();
  const int moneyBefore = phone.money();
  ASSERT_NO_FATAL_FAILURE(winHuntFromMap(phone, 1, 1));
  EXPECT_GT(phone.money(), moneyBefore) << "the won hunt pays its reward";
}

// ---- the resolution against the fixture tables ----

struct Tables {
  // Only the asset root matters here: the tables are read through the engine's assets, and no
  // scene or phone is built.
  Engine engine{[] {
    EngineConfig c;
    c.name = "scout-tables";
    c.assetRoot = scoutAssets();
    return c;
  }()};
  std::vector<ScoutInfo> map(int m) {
    return Catalogue::load<ScoutInfo>(engine.assets(), "OtherItems/MAP" + std::to_string(m) + "SCOUT");
  }
};

TEST(HubScoutSearch, BaitsRaiseTheBaseChanceTwiceButTheHigherScoutsOnlyOnceOverTheBase) {
  Tables t;
  const std::vector<ScoutInfo> table = t.map(4);
  struct Case {
    const char* search;
    // Chances may pass 1: the 1.1 expected for "20-4-3-5" shows that the sum is not cut off.
    float small, mid;  // the chance of the small row and of the mid row the scout rolls against
  };
  const Case cases[] = {
      {"10-4-2-2", 0.4f, 1.0f},  // base: 0.2 + 0.1 + 0.1
      {"20-4-2-2", 0.3f, 1.0f},  // expert: base 0.2 + 0.1, whatever its own 0.9
      {"30-4-2", 0.3f, 1.0f},    // master likewise
      {"20-4-3-5", 0.9f, 1.1f},  // expert: the last bait of the row wins, 1.0 + 0.1
      {"10-4", 0.2f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    const std::optional<ScoutSearch> s = ScoutSearch::parse(c.search);
    ASSERT_TRUE(s);
    // The raised chances come back in a list of their own and `table` stays as loaded, so one case
    // cannot add to the next.
    const std::vector<ScoutInfo> rows = s->baited(table);
    const float small = s->scoutType() == 1   ? rows[0].baseChance
                        : s->scoutType() == 2 ? rows[0].expertChance
                                              : rows[0].masterChance;
    const float mid = s->scoutType() == 1   ? rows[1].baseChance
                      : s->scoutType() == 2 ? rows[1].expertChance
                                            : rows[1].masterChance;
    EXPECT_FLOAT_EQ(small, c.small);
    EXPECT_FLOAT_EQ(mid, c.mid);
  }
}

TEST(HubScoutSearch, TheSameHuntDrawnTwiceIsFoundOnce) {
  Tables t;
  const std::vector<ScoutInfo> table = t.map(2);
  // The result has to hold whatever is drawn, hence twenty seeds. Only 32 and 52 may come out, so
  // one of each makes two codes at most, and 32 has to be there exactly once.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    std::vector<int> found;
    ScoutSearch::parse("10-2")->resolve(table, random, found);
    EXPECT_EQ(std::count(found.begin(), found.end(), 32), 1);
    EXPECT_LE(found.size(), 2u);
    for (int code : found) EXPECT_TRUE(code == 32 || code == 52) << code;
  }
}

TEST(HubScoutSearch, ATableWhoseRowsNeverComeUpEndsWithWhatItHas) {
  Tables t;
  Random random(7);
  std::vector<int> found;
  log::LogCapture capture;
  // A finished master search without baits. With no row of the table coming up, only the bound on
  // the draws ends it; without one this call would not return.
  ScoutSearch::parse("30-3")->resolve(t.map(3), random, found);
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(capture.containsPart("the group gives what it has"));
}

TEST(HubScoutSearch, SearchTextsReadAndWrite) {
  // The count is made from the type: 2 gives "22", 1 gives "11" and 3 gives "33", so a higher
  // scout waits for more hunts.
  EXPECT_EQ(ScoutSearch::text(2, 4, {3, 5}), "22-4-3-5");
  EXPECT_EQ(ScoutSearch::text(1, 7, {}), "11-7");
  // Bait 0 is a real bait and may repeat; it is written out and not taken for an empty slot.
  EXPECT_EQ(ScoutSearch::text(3, 1, {0, 0, 17}), "33-1-0-0-17");
  const std::optional<ScoutSearch> s = ScoutSearch::parse("31-6-4");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->scoutType(), 3);
  EXPECT_FALSE(s->finished());
  EXPECT_EQ(s->map, 6);
  EXPECT_EQ(s->baits, (std::vector<int>{4}));
  // In turn: an empty text, no map, a map that is not a number, a type above 3, a map out of range
  // and a lone dash.
  for (const char* bad : {"", "11", "11-x", "41-2", "11-9", "-"}) {
    SCOPED_TRACE(bad);
    log::LogCapture capture;
    EXPECT_FALSE(ScoutSearch::parse(bad));
    EXPECT_TRUE(capture.containsPart("is not counter-map-baits"));
  }
}

}  // namespace
}  // namespace tf::test
