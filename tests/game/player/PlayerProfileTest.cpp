/*
 * Checks how a player's profile moves between its save file and the live PlayerState, and what
 * happens when the file or its values are bad. Tests of the whole path put a file in a fresh
 * folder, start a peer on it, then compare the component, the log and the bytes on disk. Tests of
 * plain rules add a PlayerState by hand to a bare phone, with no peer started. Log captures are
 * opened before the start where loading itself is expected to log. The last test forks real
 * processes to interrupt saves.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "game/data/EquipmentPaths.h"
#include "game/data/PlayerDataCodec.h"
#include "game/data/PlayerDataMembers.h"
#include "game/data/ProfileDefaults.h"
#include "tests/game/player/ProfilePeer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <fstream>
#include <limits>
#include <random>

namespace tf {
namespace {

using test::ProfilePeer;

// A failed read or decode marks the test as failed but still returns a default profile, because
// the fatal ASSERT macros cannot be used in a function that returns a value. Callers therefore go
// on to compare against that default.
PlayerData readFile(const std::filesystem::path& file) {
  std::string error;
  const auto bytes = AtomicFile::read(file, error);
  EXPECT_TRUE(bytes) << error;
  if (!bytes) return {};
  const auto data =
      PlayerDataCodec::decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
  EXPECT_TRUE(data) << error;
  return data.value_or(PlayerData{});
}

// Takes the raw member list, so a test can replace single members before they are encoded. A
// failing ASSERT leaves only this helper; the calling test carries on.
void writeValues(const std::filesystem::path& file, const std::vector<nrbf::MemberValue>& values) {
  std::string error;
  const auto bytes = PlayerDataCodec::write(values, error);
  ASSERT_TRUE(bytes) << error;
  ASSERT_TRUE(AtomicFile::write(file, {reinterpret_cast<const char*>(bytes->data()), bytes->size()}, error)) << error;
}

// An unreadable file gives an empty string, the same as an empty file, so two failed reads would
// compare equal. A test that relies on an unchanged file should first know that its bytes are not
// empty.
std::string bytesOf(const std::filesystem::path& file) {
  std::string error;
  return AtomicFile::read(file, error).value_or("");
}

}  // namespace

TEST(PlayerProfile, FirstRunCreatesTheStarterProfileFile) {
  ProfilePeer peer(test::freshTempFolder("first"));
  PlayerState* p = peer.start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(std::filesystem::exists(peer.file()));
  const PlayerData d = readFile(peer.file());
  // Entry 327 is the money: the last argument of addMaterialOwned is added to it.
  EXPECT_EQ(d.materialOwned, (std::map<int, int>{{327, 500}}));
  EXPECT_EQ(d.baitOwned, (std::map<int, int>{{3, 1}}));
  EXPECT_EQ(d.itemsOwned, (std::vector<int>{506}));
  EXPECT_EQ(d.armorOWned, (std::vector<int>{0}));
  EXPECT_EQ(d.weaponOwned, (std::vector<int>{0}));
  EXPECT_EQ(d.equipedArmor, 0);
  EXPECT_EQ(d.equipedWeapon, 0);
  EXPECT_EQ(d.itemsEquipped, (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(d.playername, "-");
  EXPECT_EQ(d.customerId, "-");
  EXPECT_FLOAT_EQ(d.soundvolume, 0.7f);
  EXPECT_EQ(d.languageIndex, 1);
  EXPECT_EQ(d.craftableItm, (std::vector<int>{0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 15}));
  ASSERT_EQ(d.dailyHunts.size(), 3u);
  ASSERT_EQ(d.promotitems.size(), 6u);
  EXPECT_EQ(d.dailyHunts[0], "-1|12/20/2026 10:00:00");
  EXPECT_EQ(d.promotitems[5], "-1|12/20/2026 10:00:00");
  EXPECT_TRUE(d.map1AvaHunt.empty() && d.map7AvaHunt.empty() && d.huntsearch.empty());
  // The file was decoded separately from the component, so this equality shows that the starter
  // values were both written out and put into the live state.
  EXPECT_EQ(p->toData(), d);
  EXPECT_EQ(p->currentTime, DateTime::minValue());  // no slot is due before server time
  EXPECT_FLOAT_EQ(AudioSystem::of(peer.engine).listenerVolume(), 0.7f);
  // The starter gear is worn.
  ASSERT_TRUE(p->armor);
  EXPECT_EQ(p->armor->path(), "Player/00/00Armor");
  EXPECT_EQ(p->weapon->path(), "Player/00/00Weapon");
  EXPECT_EQ(p->arrow->path(), "Player/00/00Arrow");
  EXPECT_EQ(p->charge->path(), "Player/00/00WC");
  peer.network->stopServer();
}

TEST(PlayerProfile, PauseAndResumeEachSaveAndTheNextRunLoadsIt) {
  const auto folder = test::freshTempFolder("pause");
  {
    // The block ends the first run before the second peer opens the same folder, so the second can
    // know the values only from the file.
    ProfilePeer peer(folder);
    PlayerState* p = peer.start();
    ASSERT_NE(p, nullptr);
    p->tutorialState = 7;
    peer.engine.pause(true);
    EXPECT_EQ(readFile(peer.file()).tutorialState, 7);
    p->addMaterialOwned({4}, {2}, 10);
    peer.engine.pause(false);
    // Money goes from 500 to 510, and material 4, not held before, starts at 2. The change was
    // made after the first save, so only a save on resume can have written it.
    EXPECT_EQ(readFile(peer.file()).materialOwned, (std::map<int, int>{{4, 2}, {327, 510}}));
    p->equipedArmor = 203;
    // Quitting saves as well; the armour code was changed after the resume, so neither earlier
    // save holds it.
    peer.engine.quit();
    EXPECT_EQ(readFile(peer.file()).equipedArmor, 203);
    peer.network->stopServer();
  }
  ProfilePeer again(folder);
  PlayerState* p = again.start();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tutorialState, 7);
  EXPECT_EQ(p->equipedArmor, 203);
  EXPECT_EQ(p->armor->path(), "Player/03/03Armor");  // level 2 of set 3
  again.network->stopServer();
}

// The component is added by hand and never becomes the local player. Loading must leave its
// collections unset, and neither an explicit save nor a pause may create the file.
TEST(PlayerProfile, ACopyThatIsNotTheLocalPlayerNeverTouchesTheFile) {
  const auto folder = test::freshTempFolder("remote");
  test::TestPhone phone(test::profileOptions("bare", folder));
  Engine& e = phone.engine;
  auto& copy = e.scene().createGameObject("OtherPlayer").addComponent<PlayerState>();
  copy.loadData();
  EXPECT_FALSE(copy.materialowned);
  // Filling in a complete profile first means that the missing file cannot be explained by the
  // state having had nothing to save.
  copy.fromData(ProfileDefaults::newProfile(e.utcNow()));
  copy.SaveState();
  e.pause(true);
  EXPECT_FALSE(std::filesystem::exists(folder / ProfileFile::kFileName));
}

// Codes are matched by their last two digits, so 104 and 204 both stand for index 4. A match in
// any one of the four lists blocks the index for armour and bow alike; otherwise the plain index
// is appended to both craftable lists. With 105 in both lists, index 6 is new, and each list
// becomes 105, 6.
TEST(PlayerProfile, AddCraftableUnlocksANewIndexForArmourAndBowOnly) {
  struct Case {
    std::vector<int> craftArmor, craftWpn, ownArmor, ownWpn;
    int index;
    bool adds;
  };
  const Case cases[] = {
      {{}, {}, {0}, {0}, 4, true},       {{}, {}, {0}, {0}, 0, false},  // owned at level 0
      {{}, {}, {0, 204}, {0}, 4, false},                                // armour 4 owned at level 2
      {{}, {}, {0}, {0, 304}, 4, false},                                // bow 4 owned at level 3
      {{104}, {}, {0}, {0}, 4, false},                                  // craftable as armour already
      {{}, {5}, {0}, {0}, 5, false},                                    // craftable as bow already
      {{105}, {105}, {0}, {0}, 6, true},
  };
  test::TestPhone phone(test::profileOptions("bare"));
  Engine& e = phone.engine;
  for (const Case& c : cases) {
    auto& p = e.scene().createGameObject("p").addComponent<PlayerState>();
    p.craftableArmor = c.craftArmor;
    p.craftableWpn = c.craftWpn;
    p.armorOWned = c.ownArmor;
    p.weaponOwned = c.ownWpn;
    p.addCraftable(c.index);
    // The expectation starts from the case's own lists, so a refused index must leave both exactly
    // as they were, in content and order.
    auto expectArmor = c.craftArmor, expectWpn = c.craftWpn;
    if (c.adds) {
      expectArmor.push_back(c.index);
      expectWpn.push_back(c.index);
    }
    EXPECT_EQ(p.craftableArmor, expectArmor) << "index " << c.index;
    EXPECT_EQ(p.craftableWpn, expectWpn) << "index " << c.index;
  }
}

TEST(PlayerProfile, AddMaterialOwnedPairsByPositionWithNoLowerBound) {
  test::TestPhone phone(test::profileOptions("bare"));
  Engine& e = phone.engine;
  auto& p = e.scene().createGameObject("p").addComponent<PlayerState>();
  p.fromData(ProfileDefaults::newProfile(e.utcNow()));
  // Material 12 is listed twice and gets both amounts, 5 + 1 = 6. Material 3 was not held and ends
  // at -2, as there is no stop at zero. Money goes from 500 to 400.
  p.addMaterialOwned({12, 3, 12}, {5, -2, 1}, -100);
  EXPECT_EQ(p.materialowned, (std::map<int, int>{{3, -2}, {12, 6}, {327, 400}}));
  log::LogCapture logs;
  p.addMaterialOwned({1, 2}, {9}, 0);  // too few amounts: the unpaired material is skipped
  EXPECT_EQ(p.materialowned->at(1), 9);
  EXPECT_FALSE(p.materialowned->count(2));
  EXPECT_TRUE(logs.containsPart("only 1 amounts"));
}

// Counts live in 32-bit fields: near the limit they stop there instead of wrapping round.
TEST(PlayerProfile, AddMaterialOwnedSaturatesAtTheLimits) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    int held, added, expected;
  };
  // kMax - 3 plus 4 would pass the limit by one and stays at kMax; kMin + 1 minus 5 stays at kMin.
  // The last two cases show that sums within range are not clamped: kMax - 1 and -2 come out
  // exactly.
  const Case cases[] = {
      {kMax, 4, kMax},    {kMax - 3, 4, kMax},  {kMax, kMax, kMax}, {kMin + 1, -5, kMin},
      {kMin, kMin, kMin}, {kMax, -1, kMax - 1}, {5, -7, -2},
  };
  test::TestPhone phone(test::profileOptions("bare"));
  Engine& e = phone.engine;
  auto& p = e.scene().createGameObject("p").addComponent<PlayerState>();
  for (const Case& c : cases) {
    // The component is shared by all cases, so the whole profile is reset before the held amounts
    // are set.
    p.fromData(ProfileDefaults::newProfile(e.utcNow()));
    (*p.materialowned)[4] = c.held;
    (*p.materialowned)[327] = c.held;
    // The same amount is given as material and as money, so one call tests the limit on both
    // additions.
    p.addMaterialOwned({4}, {c.added}, c.added);
    EXPECT_EQ(p.materialowned->at(4), c.expected) << c.held << " + " << c.added;
    EXPECT_EQ(p.materialowned->at(327), c.expected) << "money " << c.held << " + " << c.added;
  }
}

// A value that names nothing the assets have is one flipped bit away in a real file; the game
// starts on the new-profile default, logs it once, and saves the mend only at a save moment.
TEST(PlayerProfile, CodesThatNameNothingFallBackToTheStarterOnes) {
  // The first three numbers go into the file; the next three are what the player must hold after
  // the start, with equal values meaning the code was accepted.
  struct Case {
    int armor, weapon, language;
    int wornArmor, wornWeapon, language2;
    const char* armorPath;
  };
  // Each value is judged separately: 3, 5, 4 keeps armour 3 and language 4 while only weapon 5
  // becomes 0. Levels are kept, so 103 stays 103 and still uses the path of set 3. The extreme
  // values check that a huge or negative code is handled without a crash. The results depend on
  // which sets the assets contain.
  const Case cases[] = {
      {99, 0, 1, 0, 0, 1, "Player/00/00Armor"},         {-1, 0, 1, 0, 0, 1, "Player/00/00Armor"},
      {0, -7, 1, 0, 0, 1, "Player/00/00Armor"},         {0, 0, 9, 0, 0, 1, "Player/00/00Armor"},
      {0, 0, -1, 0, 0, 1, "Player/00/00Armor"},         {-2147483647, -100, 0, 0, 0, 1, "Player/00/00Armor"},
      {3, 5, 4, 3, 0, 4, "Player/03/03Armor"},          {103, 101, 2, 103, 101, 2, "Player/03/03Armor"},
      {2147483605, 1, 1, 0, 1, 1, "Player/00/00Armor"}, {5, 15, 3, 0, 15, 3, "Player/00/00Armor"},
  };
  for (const Case& c : cases) {
    const std::string name =
        std::to_string(c.armor) + "/" + std::to_string(c.weapon) + "/" + std::to_string(c.language);
    const auto folder = test::freshTempFolder("mend");
    PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 1, 1));
    d.equipedArmor = c.armor;
    d.equipedWeapon = c.weapon;
    d.languageIndex = c.language;
    writeValues(folder / ProfileFile::kFileName, PlayerDataMembers::toValues(d));
    const std::string written = bytesOf(folder / ProfileFile::kFileName);
    // Mending happens during the start, so the capture has to be in place before the peer is
    // created.
    log::LogCapture logs;
    ProfilePeer peer(folder);
    PlayerState* p = nullptr;
    ASSERT_NO_THROW(p = peer.start()) << name;
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->equipedArmor, c.wornArmor) << name;
    EXPECT_EQ(p->equipedWeapon, c.wornWeapon) << name;
    EXPECT_EQ(p->languageindex, c.language2) << name;
    ASSERT_TRUE(p->armor && p->weapon) << name;
    EXPECT_EQ(p->armor->path(), c.armorPath) << name;
    // Each comparison adds 1 when a value had to change. For -2147483647, -100, 0 all three differ
    // from 0, 0, 1, so exactly three log lines are required; a valid row requires none.
    const int mends = (c.armor != c.wornArmor) + (c.weapon != c.wornWeapon) + (c.language != c.language2);
    int logged = 0;
    for (const auto& entry : logs.entries())
      logged += entry.text.find("names nothing the game has") != std::string::npos;
    EXPECT_EQ(logged, mends) << name;
    EXPECT_EQ(bytesOf(peer.file()), written) << name << ": the file is replaced only at a save moment";
    peer.engine.pause(true);
    const PlayerData saved = readFile(peer.file());
    EXPECT_EQ(saved.equipedArmor, c.wornArmor) << name;
    EXPECT_EQ(saved.equipedWeapon, c.wornWeapon) << name;
    EXPECT_EQ(saved.languageIndex, c.language2) << name;
    peer.network->stopServer();
  }
}

// A map's unlocked hunt with no hunt file would fail the hunt reader when the map opens.
TEST(PlayerProfile, UnlockedHuntsWithNoHuntFileAreDropped) {
  const auto folder = test::freshTempFolder("hunts");
  PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 1, 1));
  // Hunts 3 and 0 exist for map 2, so they stay in their order while 7 and -1 go. Map 5 loses its
  // only entry and ends with an empty list.
  d.map2AvaHunt = {3, 7, -1, 0};
  d.map5AvaHunt = {1};
  writeValues(folder / ProfileFile::kFileName, PlayerDataMembers::toValues(d));
  log::LogCapture logs;
  ProfilePeer peer(folder);
  PlayerState* p = peer.start();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->map2AvaHunt, (std::vector<int>{3, 0}));
  EXPECT_TRUE(p->map5AvaHunt.empty());
  EXPECT_TRUE(logs.containsPart("hunt 7 of map 2 names nothing"));
  EXPECT_TRUE(logs.containsPart("hunt 1 of map 5 names nothing"));
  peer.network->stopServer();
}

// The format allows null collections; read from a file they are empty, so the profile is saved
// again (with them empty) and rewards are kept.
TEST(PlayerProfile, NullCollectionsReadAsEmptyAndTheProfileIsSavedAgain) {
  const auto folder = test::freshTempFolder("nulls");
  auto values = PlayerDataMembers::toValues(ProfileDefaults::newProfile(*DateTime::fromParts(2026, 1, 1)));
  // The nulls are put into the raw member list by name, which keeps the test independent of the
  // order of the members.
  for (const char* m : {"materialOwned", "baitOwned", "itemsOwned", "dailyHunts", "map4AvaHunt"})
    values[PlayerDataMembers::position(m)] = nrbf::Null{};
  writeValues(folder / ProfileFile::kFileName, values);
  ProfilePeer peer(folder);
  PlayerState* p = peer.start();
  ASSERT_NE(p, nullptr);
  // The two maps are optional, so being present and being empty are separate checks; a reward can
  // be added only to a map that is present.
  ASSERT_TRUE(p->materialowned && p->baitOwned);
  EXPECT_TRUE(p->materialowned->empty() && p->baitOwned->empty() && p->itemsOwned.empty());
  p->addMaterialOwned({4}, {2}, 10);
  peer.engine.pause(true);
  std::string error;
  const auto bytes = AtomicFile::read(peer.file(), error);
  ASSERT_TRUE(bytes) << error;
  // Reads the raw member values rather than a PlayerData, so that a stored null can be told apart
  // from a stored empty collection. Money is 10 here, not 510, because the null map replaced the
  // starter 500.
  const auto saved =
      PlayerDataCodec::read({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ((*saved)[PlayerDataMembers::position("materialOwned")],
            nrbf::MemberValue(nrbf::Int32Map{{4, 2}, {327, 10}}));
  EXPECT_EQ((*saved)[PlayerDataMembers::position("baitOwned")], nrbf::MemberValue(nrbf::Int32Map{}));
  EXPECT_EQ((*saved)[PlayerDataMembers::position("dailyHunts")], nrbf::MemberValue(nrbf::StringList{}));
  peer.network->stopServer();
}

// More than a reader takes is never written: the save is refused with a log line and the
// previous file stays.
TEST(PlayerProfile, AProfileBeyondTheReaderLimitsIsNotSavedAndThePreviousFileStays) {
  const auto folder = test::freshTempFolder("limits");
  ProfilePeer peer(folder);
  PlayerState* p = peer.start();
  ASSERT_NE(p, nullptr);
  const std::string before = bytesOf(peer.file());
  ASSERT_FALSE(before.empty());
  const std::vector<int> saneItems = p->itemsOwned;
  // Round 0 exceeds a limit with 70000 items, round 1 with a name of 17 MiB. Both fields are
  // restored after each round, so only one is too large at a time.
  for (int round = 0; round < 2; ++round) {
    log::LogCapture logs;
    if (round == 0)
      p->itemsOwned.assign(70000, 506);
    else
      p->playerName = std::string(17u << 20, 'a');
    ASSERT_NO_THROW(p->SaveState()) << round;
    EXPECT_TRUE(logs.containsPart("The profile is not saved")) << round;
    EXPECT_EQ(bytesOf(peer.file()), before) << round;
    p->itemsOwned = saneItems;
    p->playerName = "-";
  }
  peer.network->stopServer();
}

// A save file that is not a regular file, or far larger than any profile, is refused before
// it is read (a pipe would hang the start, a device or huge file exhaust memory); it is kept
// aside and a new profile starts.
TEST(PlayerProfile, ASaveFileThatIsNotABoundedRegularFileIsKeptAside) {
  // Each kind takes the place of the save file before the peer starts, and all three must end the
  // same way: logged, moved aside and replaced by a new profile.
  for (const char* kind : {"pipe", "folder", "huge"}) {
    const auto folder = test::freshTempFolder(std::string("odd") + kind);
    const auto file = folder / ProfileFile::kFileName;
    if (kind == std::string("pipe")) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    if (kind == std::string("folder")) std::filesystem::create_directory(file);
    if (kind == std::string("huge")) {
      // The unnamed stream creates an empty file and closes it at the end of the statement; the
      // resize then gives it a length of 17 MiB without writing that much data.
      std::ofstream{file};
      std::filesystem::resize_file(file, 17u << 20);
    }
    log::LogCapture logs;
    ProfilePeer peer(folder);
    PlayerState* p = peer.start();
    ASSERT_NE(p, nullptr) << kind;
    EXPECT_EQ(p->materialowned->at(327), 500) << kind;
    EXPECT_TRUE(logs.containsPart("cannot be read")) << kind;
    // The suffix is a time stamp down to the second, so this name is right only while the peer's
    // clock stands at that moment when the file is set aside.
    EXPECT_TRUE(std::filesystem::exists(folder / "playerData.dat.damaged-20261221-100000")) << kind;
    // The new profile is already on disk after the start, without waiting for a pause or quit.
    EXPECT_EQ(readFile(file), p->toData()) << kind;
    peer.network->stopServer();
  }
}

TEST(PlayerProfile, ADamagedFileIsKeptAsideAndReplaced) {
  const auto folder = test::freshTempFolder("damaged");
  std::string error;
  ASSERT_TRUE(AtomicFile::write(folder / ProfileFile::kFileName, "not a profile", error));
  log::LogCapture logs;
  ProfilePeer peer(folder);
  PlayerState* p = peer.start();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->materialowned->at(327), 500);
  EXPECT_EQ(readFile(peer.file()), p->toData());
  const auto aside = folder / "playerData.dat.damaged-20261221-100000";
  // The file set aside must hold the original bytes, so nothing of the unreadable profile is lost
  // when the new one takes its name.
  EXPECT_EQ(AtomicFile::read(aside, error), "not a profile");
  EXPECT_TRUE(logs.containsPart("cannot be read"));
  peer.network->stopServer();
}

// A customer id of "-" means no account, and the clock must then stand still. Both accounts run
// the same frames, so the id alone makes the difference.
TEST(PlayerProfile, ClockRoutineRunsOnlyForAnAccount) {
  for (const char* account : {"abc", "-"}) {
    const auto folder = test::freshTempFolder(std::string("clock") + account);
    PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 1, 1));
    d.customerId = account;
    const auto bytes = PlayerDataCodec::encode(d);
    std::string error;
    ASSERT_TRUE(AtomicFile::write(folder / ProfileFile::kFileName,
                                  {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error));
    ProfilePeer peer(folder);
    PlayerState* p = peer.start();
    ASSERT_NE(p, nullptr);
    p->currentTime = *DateTime::fromParts(2026, 12, 21, 9, 0, 0);
    // At 60 frames a second this is 125 seconds. The clock shows only two minutes more, so it
    // advances in whole minutes and the last 5 seconds do not count yet.
    peer.engine.runFrames(60 * 125);
    EXPECT_EQ(p->currentTime.toString(), account == std::string("-") ? "12/21/2026 09:00:00" : "12/21/2026 09:02:00")
        << account;
    peer.network->stopServer();
  }
}

// The last two digits of the code give both the folder and the file prefix, padded with a zero:
// 203 gives 03 and 512 gives 12. The hundreds are the level and do not affect the path.
TEST(EquipmentAssetPaths, TwoDigitIndexFromTheCode) {
  EXPECT_EQ(EquipmentPaths::armor(3), "Player/03/03Armor");
  EXPECT_EQ(EquipmentPaths::armor(203), "Player/03/03Armor");
  EXPECT_EQ(EquipmentPaths::weapon(12), "Player/12/12Weapon");
  EXPECT_EQ(EquipmentPaths::arrow(512), "Player/12/12Arrow");
  EXPECT_EQ(EquipmentPaths::charge(0), "Player/00/00WC");
}

// A saver killed at random moments leaves a file that loads as one of the profiles it wrote.
TEST(PlayerProfile, SurvivesBeingKilledWhileSaving) {
  const auto folder = test::freshTempFolder("crash");
  test::TestPhone phone(test::profileOptions("bare", folder));
  Engine& e = phone.engine;
  const PlayerData small = ProfileDefaults::newProfile(e.utcNow());
  // The two profiles differ greatly in size, so a file cut short or mixed from both would equal
  // neither.
  PlayerData large = small;
  for (int i = 0; i < 300; ++i) {
    (*large.materialOwned)[i] = i * 7;
    large.itemsOwned.push_back(i * 100 + i % 16);
    large.huntsearch.push_back("1-" + std::to_string(i) + "-3");
  }
  // A complete file exists before the first child starts, so the load must succeed even if a child
  // is killed before it has saved anything.
  ASSERT_TRUE(ProfileFile::save(e, small));
  // The fixed seed repeats the same delays on each run, though the point at which a kill lands
  // still depends on scheduling.
  std::mt19937 rng(11);
  for (int round = 0; round < 200; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot go on into the rest of the test. It
      // alternates large and small until SIGKILL, which a process cannot catch, ends it without
      // any cleanup.
      for (int i = 0;; ++i) ProfileFile::save(e, i % 2 ? small : large);
    }
    ::usleep(std::uniform_int_distribution<int>(0, 4000)(rng));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now, so no other writer can change the file during the
    // load. Either profile is a correct result, since the kill may come before or after a
    // replacement.
    const auto loaded = ProfileFile::load(e);
    ASSERT_TRUE(loaded) << "round " << round;
    ASSERT_TRUE(*loaded == small || *loaded == large) << "round " << round;
  }
}

}  // namespace tf
