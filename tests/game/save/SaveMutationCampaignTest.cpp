// A bounded, seeded mutation campaign of the save reader over real save files: every mutant is
// either refused with a message or read into a profile that the save tool keeps as it is and
// that the game starts with (the player loads and wears it; a sample boots the whole home hub).
#include "app/save/SaveJson.h"
#include "game/data/Catalogue.h"
#include "game/data/EquipmentPaths.h"
#include "game/data/PlayerDataCodec.h"
#include "game/data/PlayerDataMembers.h"
#include "game/data/ProfileDefaults.h"
#include "tests/game/hub/HubPhone.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <unordered_set>

namespace tf {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kMutants = 3000;
constexpr std::size_t kHubBoots = 8;

Bytes bytesOf(const PlayerData& d) { return PlayerDataCodec::encode(d); }

// What the game writes on a first run, and for a well-used profile with every kind filled.
std::vector<Bytes> realFiles() {
  const PlayerData fresh = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 12, 20, 10, 0, 0));
  PlayerData used = fresh;
  used.playername = "Ren";
  used.customerId = "6F9619FF8B86D011B42D00C04FC964FF";
  used.soundvolume = 0.35f;
  used.equipedArmor = 103;
  used.equipedWeapon = 101;
  used.languageIndex = 2;
  used.tutorialState = -1;
  used.armorOWned = {0, 103, 15};
  used.weaponOwned = {0, 101};
  used.skillsOwned = {10311, 20012};
  used.skillsEquipped = {10311};
  used.itemsEquipped = {301, -1, 1506};
  used.itemsOwned = {506, 2012, 1900};
  used.craftableWpn = {3, 115};
  used.craftableArmor = {1};
  used.huntsearch = {std::string("1-2-3"), std::string("4-0-1")};
  used.dailyHunts = {std::string("32|12/21/2026 10:00:00"), std::string("-1|12/20/2026 10:00:00"),
                     std::string("2|12/21/2026 10:00:00")};
  used.materialOwned = std::map<int, int>{{4, 12}, {17, 3}, {327, 98765}};
  used.baitOwned = std::map<int, int>{{3, 2}, {5, 1}};
  used.map2AvaHunt = {3, 0};
  used.map5AvaHunt = {3, 1};
  return {bytesOf(fresh), bytesOf(used)};
}

constexpr std::array<std::int32_t, 12> kEdges{0,
                                              -1,
                                              1,
                                              99,
                                              100,
                                              101,
                                              -7,
                                              16,
                                              65536,
                                              1 << 24,
                                              std::numeric_limits<std::int32_t>::max(),
                                              std::numeric_limits<std::int32_t>::min()};

std::size_t pick(std::mt19937& rng, std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }

std::int32_t edgeOrAny(std::mt19937& rng) {
  return pick(rng, 2) ? kEdges[pick(rng, kEdges.size())] : static_cast<std::int32_t>(rng());
}

// One seeded mutation of the bytes: flipped bits, a byte or a 32-bit edge value written over,
// a cut, a run removed or repeated.
Bytes mutateBytes(Bytes b, std::mt19937& rng) {
  switch (pick(rng, 6)) {
    case 0: b[pick(rng, b.size())] ^= static_cast<std::uint8_t>(1u << pick(rng, 8)); break;
    case 1:
      for (std::size_t k = 1 + pick(rng, 4); k > 0; --k)
        b[pick(rng, b.size())] ^= static_cast<std::uint8_t>(1u << pick(rng, 8));
      break;
    case 2: b[pick(rng, b.size())] = static_cast<std::uint8_t>(pick(rng, 256)); break;
    case 3: {
      const auto v = static_cast<std::uint32_t>(kEdges[pick(rng, kEdges.size())]);
      const std::size_t at = pick(rng, b.size() - 3);
      for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
      break;
    }
    case 4: b.resize(pick(rng, b.size())); break;
    default: {
      const std::size_t at = pick(rng, b.size()), n = 1 + pick(rng, std::min<std::size_t>(16, b.size() - at));
      if (pick(rng, 2))
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
      else
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at),
                 b.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
  }
  return b;
}

// One seeded mutation of one member's value, written as the game would write it: the kind of
// file a flipped bit in a number, or another build, leaves well formed.
Bytes mutateValue(const Bytes& file, std::mt19937& rng) {
  std::string error;
  auto values = *PlayerDataCodec::read(file, error);
  nrbf::MemberValue& v = values[pick(rng, values.size())];
  struct Mutator {
    std::mt19937& rng;
    nrbf::MemberValue& v;
    void operator()(nrbf::Null&) { v = nrbf::Null{}; }
    void operator()(std::string& s) {
      if (pick(rng, 4) == 0)
        v = nrbf::Null{};
      else if (pick(rng, 2))
        s.clear();
      else
        s += static_cast<char>('!' + pick(rng, 90));
    }
    void operator()(float& f) { f = std::bit_cast<float>(static_cast<std::uint32_t>(rng())); }
    void operator()(std::int32_t& i) {
      i = pick(rng, 2) ? edgeOrAny(rng) : i ^ static_cast<std::int32_t>(1u << pick(rng, 32));
    }
    void operator()(nrbf::Int32List& l) {
      if (pick(rng, 5) == 0)
        v = nrbf::Null{};
      else if (!l.empty() && pick(rng, 2))
        l[pick(rng, l.size())] = edgeOrAny(rng);
      else
        l.push_back(edgeOrAny(rng));
    }
    void operator()(nrbf::StringList& l) {
      if (pick(rng, 5) == 0)
        v = nrbf::Null{};
      else if (pick(rng, 3) == 0)
        l.emplace_back(std::nullopt);
      else
        l.emplace_back(std::to_string(edgeOrAny(rng)) + (pick(rng, 2) ? "|12/21/2026 10:00:00" : "-3-1"));
    }
    void operator()(nrbf::Int32Map& m) {
      if (pick(rng, 5) == 0)
        v = nrbf::Null{};
      else
        m[pick(rng, 2) ? 327 : edgeOrAny(rng)] = edgeOrAny(rng);
    }
  };
  std::visit(Mutator{rng, v}, v);
  return *PlayerDataCodec::write(values, error);
}

// Plainly, not atomically: a thousand flushed writes would cost seconds.
void writeFile(const std::filesystem::path& file, const Bytes& b) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  ASSERT_TRUE(out.good()) << file;
}

// The tool's promise for a file the reader takes: dump then write gives a file that dumps the
// same, and writing that again gives the same bytes. A file as the game writes it (nulls and
// all) comes back byte for byte; another writer's list versions, spare capacity and library
// name are not part of the JSON form.
void expectToolKeepsIt(const Bytes& file, const std::vector<nrbf::MemberValue>& values, bool asTheGameWrites,
                       int mutant) {
  const std::string text = SaveJson::dump(values);
  std::string error;
  const auto parsed = SaveJson::parse(text, error);
  ASSERT_TRUE(parsed) << "mutant " << mutant << ": " << error << "\n" << text;
  const auto written = PlayerDataCodec::write(*parsed, error);
  ASSERT_TRUE(written) << "mutant " << mutant << ": " << error;
  if (asTheGameWrites) {
    EXPECT_EQ(*written, file) << "mutant " << mutant;
  }
  const auto reread = PlayerDataCodec::read(*written, error);
  ASSERT_TRUE(reread) << "mutant " << mutant << ": " << error;
  EXPECT_EQ(SaveJson::dump(*reread), text) << "mutant " << mutant;
  EXPECT_EQ(PlayerDataCodec::write(*reread, error), written) << "mutant " << mutant;
}

// The local player started on the file: what it wears and reads names assets that exist.
void expectPlayerStarts(test::TestPhone& phone, PlayerState& p, const Bytes& file, int mutant) {
  writeFile(phone.folder / ProfileFile::kFileName, file);
  ASSERT_NO_THROW(p.setPlayerEquipmment()) << "mutant " << mutant;
  EXPECT_GE(p.equipedArmor, 0) << "mutant " << mutant;
  EXPECT_GE(p.equipedWeapon, 0) << "mutant " << mutant;
  ASSERT_TRUE(p.armor && p.weapon && p.arrow && p.charge) << "mutant " << mutant;
  EXPECT_EQ(p.armor->path(), EquipmentPaths::armor(p.equipedArmor)) << "mutant " << mutant;
  EXPECT_EQ(p.weapon->path(), EquipmentPaths::weapon(p.equipedWeapon)) << "mutant " << mutant;
  EXPECT_GE(p.languageindex, 1) << "mutant " << mutant;
  ASSERT_TRUE(p.materialowned && p.baitOwned) << "mutant " << mutant;
  // What the equipment panel wears, on every piece the profile owns.
  Assets& assets = phone.engine.assets();
  for (int code : p.armorOWned)
    EXPECT_NO_THROW(assets.load<Prefab>(EquipmentPaths::armor(code))) << "mutant " << mutant << ": armour " << code;
  for (int code : p.weaponOwned)
    for (const std::string& path :
         {EquipmentPaths::weapon(code), EquipmentPaths::arrow(code), EquipmentPaths::charge(code)})
      EXPECT_NO_THROW(assets.load<Prefab>(path)) << "mutant " << mutant << ": bow " << code;
  // The hunt reader that opening a map runs, on every hunt the profile has unlocked.
  int map = 1;
  for (const std::vector<int>* hunts : {&p.map1AvaHunt, &p.map2AvaHunt, &p.map3AvaHunt, &p.map4AvaHunt, &p.map5AvaHunt,
                                        &p.map6AvaHunt, &p.map7AvaHunt}) {
    for (int hunt : *hunts)
      EXPECT_NO_THROW(Catalogue::huntMonsters(assets, map, hunt))
          << "mutant " << mutant << ": map " << map << " hunt " << hunt;
    ++map;
  }
}

}  // namespace

TEST(SaveMutationCampaign, EveryMutantIsRefusedWithAMessageOrStartsTheGame) {
  const std::vector<Bytes> seeds = realFiles();
  std::mt19937 rng(1717);
  // A network game of one whose player is a bare PlayerState, over the hub's asset set.
  test::TestPhone phone({"save", "campaign", test::hubAssets()});
  phone.addNetwork(phone.bareTemplate(false));
  ASSERT_TRUE(phone.host());
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.player() != nullptr; }, 10));
  PlayerState* p = phone.player();
  int refused = 0;
  std::unordered_set<std::string> accepted;  // as text: one start per distinct file
  std::vector<std::pair<int, Bytes>> forHub;
  for (int i = 0; i < kMutants; ++i) {
    const Bytes& seed = seeds[static_cast<std::size_t>(i) % seeds.size()];
    const bool byValue = i % 2;
    const Bytes m = byValue ? mutateValue(seed, rng) : mutateBytes(seed, rng);
    std::string error;
    std::optional<std::vector<nrbf::MemberValue>> values;
    ASSERT_NO_THROW(values = PlayerDataCodec::read(m, error)) << "mutant " << i;
    if (!values) {
      EXPECT_FALSE(error.empty()) << "mutant " << i << " is refused with no message";
      ++refused;
      continue;
    }
    if (!accepted.insert(std::string(m.begin(), m.end())).second) continue;
    expectToolKeepsIt(m, *values, byValue, i);
    expectPlayerStarts(phone, *p, m, i);
    if (m != seed && forHub.size() < kHubBoots) forHub.emplace_back(i, m);
    if (::testing::Test::HasFatalFailure()) return;
  }
  phone.network->stopServer();
  // Bounded and seeded, but it has to reach both sides.
  EXPECT_GT(refused, kMutants / 4);
  EXPECT_GT(accepted.size(), static_cast<std::size_t>(kMutants / 4));
  std::printf("%d mutants: %d refused, %zu distinct accepted\n", kMutants, refused, accepted.size());

  for (const auto& [i, m] : forHub) {
    test::HubPhone phone("mutant-" + std::to_string(i));
    writeFile(phone.folder / ProfileFile::kFileName, m);
    bool booted = false;
    ASSERT_NO_THROW(booted = phone.boot()) << "mutant " << i;
    EXPECT_TRUE(booted) << "mutant " << i;
    // Past the equipment statistics that follow the start, then a save moment.
    ASSERT_NO_THROW(phone.engine.runFrames(60 * 6)) << "mutant " << i;
    ASSERT_NO_THROW(phone.engine.pause(true)) << "mutant " << i;
    std::string error;
    EXPECT_TRUE(ProfileFile::load(phone.engine)) << "mutant " << i;
  }
}

}  // namespace tf
