#include "engine/audio/AudioSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "game/data/EquipmentPaths.h"
#include "game/data/PlayerDataCodec.h"
#include "game/data/ProfileDefaults.h"
#include "tests/game/player/ProfilePeer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <csignal>
#include <random>

namespace tf {
namespace {

using test::ProfilePeer;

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

}  // namespace

TEST(PlayerProfile, FirstRunCreatesTheStarterProfileFile) {
  ProfilePeer peer(test::freshTempFolder("first"));
  PlayerState* p = peer.start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(std::filesystem::exists(peer.file()));
  const PlayerData d = readFile(peer.file());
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
    ProfilePeer peer(folder);
    PlayerState* p = peer.start();
    ASSERT_NE(p, nullptr);
    p->tutorialState = 7;
    peer.engine.pause(true);
    EXPECT_EQ(readFile(peer.file()).tutorialState, 7);
    p->addMaterialOwned({4}, {2}, 10);
    peer.engine.pause(false);
    EXPECT_EQ(readFile(peer.file()).materialOwned, (std::map<int, int>{{4, 2}, {327, 510}}));
    p->equipedArmor = 203;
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

TEST(PlayerProfile, ACopyThatIsNotTheLocalPlayerNeverTouchesTheFile) {
  const auto folder = test::freshTempFolder("remote");
  test::TestPhone phone(test::profileOptions("bare", folder));
  Engine& e = phone.engine;
  auto& copy = e.scene().createGameObject("OtherPlayer").addComponent<PlayerState>();
  copy.loadData();
  EXPECT_FALSE(copy.materialowned);
  copy.fromData(ProfileDefaults::newProfile(e.utcNow()));
  copy.SaveState();
  e.pause(true);
  EXPECT_FALSE(std::filesystem::exists(folder / ProfileFile::kFileName));
}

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
  p.addMaterialOwned({12, 3, 12}, {5, -2, 1}, -100);
  EXPECT_EQ(p.materialowned, (std::map<int, int>{{3, -2}, {12, 6}, {327, 400}}));
  log::LogCapture logs;
  p.addMaterialOwned({1, 2}, {9}, 0);  // too few amounts: the unpaired material is skipped
  EXPECT_EQ(p.materialowned->at(1), 9);
  EXPECT_FALSE(p.materialowned->count(2));
  EXPECT_TRUE(logs.containsPart("only 1 amounts"));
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
  EXPECT_EQ(AtomicFile::read(aside, error), "not a profile");
  EXPECT_TRUE(logs.containsPart("cannot be read"));
  peer.network->stopServer();
}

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
    peer.engine.runFrames(60 * 125);
    EXPECT_EQ(p->currentTime.toString(), account == std::string("-") ? "12/21/2026 09:00:00" : "12/21/2026 09:02:00")
        << account;
    peer.network->stopServer();
  }
}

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
  PlayerData large = small;
  for (int i = 0; i < 300; ++i) {
    (*large.materialOwned)[i] = i * 7;
    large.itemsOwned.push_back(i * 100 + i % 16);
    large.huntsearch.push_back("1-" + std::to_string(i) + "-3");
  }
  ASSERT_TRUE(ProfileFile::save(e, small));
  std::mt19937 rng(11);
  for (int round = 0; round < 200; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) ProfileFile::save(e, i % 2 ? small : large);
    }
    ::usleep(std::uniform_int_distribution<int>(0, 4000)(rng));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto loaded = ProfileFile::load(e);
    ASSERT_TRUE(loaded) << "round " << round;
    ASSERT_TRUE(*loaded == small || *loaded == large) << "round " << round;
  }
}

}  // namespace tf
