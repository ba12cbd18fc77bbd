/*
 * Builds test profiles as vectors of member values whose positions follow MonoOracle::shape().
 * newProfile() is the base; large() and the other cases in table() take a fresh one and overwrite
 * the members they vary, so no case affects another. same() compares two such vectors strictly
 * enough to notice a changed float bit.
 */
#include "tests/oracle/SampleProfiles.h"

#include "tests/oracle/MonoOracle.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace tf {

using namespace nrbf;

namespace {

// Member positions in the oracle's shape.
enum Member {
  // The order must match shape() exactly, since these values index the vectors: kPlayername is 0
  // and kMap7 is 27, the last of 28. kMap1 to kMap7 must stay consecutive for the loop in large().
  kPlayername,
  kCustomerId,
  kSoundvolume,
  kEquipedArmor,
  kEquipedWeapon,
  kLanguageIndex,
  kTutorialState,
  kArmorOwned,
  kWeaponOwned,
  kSkillsOwned,
  kSkillsEquipped,
  kItemsEquipped,
  kItemsOwned,
  kCraftableItm,
  kCraftableWpn,
  kCraftableArmor,
  kHuntsearch,
  kDailyHunts,
  kPromotitems,
  kMaterialOwned,
  kBaitOwned,
  kMap1,
  kMap2,
  kMap3,
  kMap4,
  kMap5,
  kMap6,
  kMap7,
};

const std::string kDue = "-1|12/21/2026 10:00:00";

// counting(4, 10101, 100) gives 10101, 10201, 10301, 10401.
Int32List counting(int n, int from = 0, int step = 1) {
  Int32List l;
  for (int i = 0; i < n; ++i) l.push_back(from + i * step);
  return l;
}

// The index i is part of each text, so no two entries of one list are equal; entry 8 is 1-8-25.
StringList scoutResults(int n) {
  StringList l;
  for (int i = 0; i < n; ++i)
    l.emplace_back(std::to_string(i % 7) + "-" + std::to_string(i) + "-" + std::to_string(3 * i + 1));
  return l;
}

// Keys and amounts rise together: materials(500, -20, 1) covers keys -20 to 479 with amounts 1 to
// 500.
Int32Map materials(int n, int from, int amount) {
  Int32Map m;
  for (int i = 0; i < n; ++i) m[from + i] = amount + i;
  return m;
}

}  // namespace

SampleProfiles::Values SampleProfiles::newProfile() {
  // Each member starts as an empty Int32List, so those of another kind must be assigned below or
  // they would hold the wrong type.
  Values v(MonoOracle::shape().members().size(), Int32List{});
  v[kPlayername] = std::string("-");
  v[kCustomerId] = std::string("-");
  v[kSoundvolume] = 0.7f;
  v[kEquipedArmor] = 0;
  v[kEquipedWeapon] = 0;
  v[kLanguageIndex] = 1;
  v[kTutorialState] = 0;
  v[kArmorOwned] = Int32List{0};
  v[kWeaponOwned] = Int32List{0};
  v[kItemsEquipped] = Int32List{-1, -1, -1};
  v[kItemsOwned] = Int32List{506};
  v[kCraftableItm] = Int32List{0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 15};
  v[kHuntsearch] = StringList{};
  v[kDailyHunts] = StringList(3, kDue);
  v[kPromotitems] = StringList(6, kDue);
  v[kMaterialOwned] = Int32Map{{327, 500}};
  v[kBaitOwned] = Int32Map{{3, 1}};
  return v;
}

SampleProfiles::Values SampleProfiles::large() {
  Values v = newProfile();
  v[kPlayername] = std::string("Rowan the Patient");
  v[kCustomerId] = std::string("6f1c2a7e-93b4-4c1d-8e55-0b7d2f3a9c41");
  v[kTutorialState] = 42;
  v[kArmorOwned] = counting(120, 0, 101);
  v[kWeaponOwned] = counting(120, 5, 103);
  v[kSkillsOwned] = counting(200, 10000, 37);
  // Same start and step as skillsOwned, so the six equipped skills are the first six owned.
  v[kSkillsEquipped] = counting(6, 10000, 37);
  v[kItemsEquipped] = Int32List{1506, 2003, -1};
  v[kItemsOwned] = counting(60, 2000, 100);
  v[kCraftableItm] = counting(40);
  v[kCraftableWpn] = counting(150, 100);
  v[kCraftableArmor] = counting(150, 200);
  v[kHuntsearch] = scoutResults(200);
  StringList daily;
  for (int i = 0; i < 3; ++i)
    daily.emplace_back(std::to_string(10 * i + 3) + "|12/2" + std::to_string(i) + "/2026 08:30:00");
  v[kDailyHunts] = daily;
  // Replaces the whole map: key 327 now has 25 + 327 = 352 instead of the 500 of a new profile.
  v[kMaterialOwned] = materials(400, 0, 25);
  v[kBaitOwned] = materials(30, 1, 3);
  for (int m = kMap1; m <= kMap7; ++m) v[m] = counting(40, 0);
  return v;
}

std::vector<SampleProfiles::Named> SampleProfiles::table() {
  std::vector<Named> t;
  t.push_back({"NewProfile", newProfile()});
  t.push_back({"Large", large()});

  Values absent = newProfile();
  absent[kPlayername] = Null{};
  absent[kCustomerId] = Null{};
  t.push_back({"AbsentStrings", absent});

  Values unicode = newProfile();
  // This name takes 18 bytes in UTF-8 but 11 UTF-16 units in .NET, so a length counted in the
  // wrong unit shows up.
  unicode[kPlayername] = std::string("J\u00e4ger \u72e9\u4eba \U0001F3F9");
  unicode[kCustomerId] = std::string("\u00c5sa-\u0416");
  unicode[kHuntsearch] =
      StringList{std::string("\u00e9t\u00e9"), std::string("\u72e9\u4eba"), std::string("\U0001F3F9")};
  t.push_back({"NonAsciiNames", unicode});

  // Lengths on both sides of the capacity steps 0, 4, 8, 32, 512.
  Values lengths = newProfile();
  lengths[kArmorOwned] = Int32List{};
  // A .NET List that grows by adding doubles its array from 4: 1 and 4 items fit in 4, 5 and 8 in
  // 8, 9 in 16, 17 in 32 and 300 in 512.
  lengths[kWeaponOwned] = counting(1, 7);
  lengths[kSkillsOwned] = counting(4, 10101, 100);
  lengths[kSkillsEquipped] = counting(5, 20202, 100);
  lengths[kCraftableWpn] = counting(17, 100);
  lengths[kCraftableArmor] = counting(300, 0, 3);
  lengths[kMap3] = counting(8);
  lengths[kMap7] = counting(9);
  lengths[kHuntsearch] = scoutResults(17);
  lengths[kDailyHunts] = scoutResults(5);
  // The shorter scout lists are prefixes of this one, so their texts also repeat across members.
  lengths[kPromotitems] = scoutResults(300);
  t.push_back({"ListLengths", lengths});

  Values many = newProfile();
  many[kMaterialOwned] = materials(500, -20, 1);
  many[kBaitOwned] = materials(64, 0, 9);
  t.push_back({"ManyMaterials", many});

  Values negative = newProfile();
  // Negative zero equals 0.0f under ==, so only a comparison of bits reveals a lost sign.
  negative[kSoundvolume] = -0.0f;
  negative[kEquipedArmor] = std::numeric_limits<std::int32_t>::min();
  negative[kEquipedWeapon] = std::numeric_limits<std::int32_t>::max();
  negative[kTutorialState] = -1;
  negative[kMaterialOwned] =
      Int32Map{{-7, -30},
               {0, 0},
               {12, -1},
               {327, -500},
               {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}};
  negative[kBaitOwned] = Int32Map{{std::numeric_limits<std::int32_t>::min(), -1}};
  negative[kItemsOwned] = Int32List{-506, std::numeric_limits<std::int32_t>::min()};
  t.push_back({"NegativeAmounts", negative});

  // The same text in several members and lists is one object: written once, referenced after,
  // with the id counter skipping where the serialiser's skips.
  Values shared = newProfile();
  shared[kPlayername] = std::string("Ash");
  shared[kCustomerId] = std::string("Ash");
  shared[kHuntsearch] = StringList{std::string("Ash"),   std::string("1-2-3"), std::string("Ash"),
                                   std::string("1-2-3"), std::string("1-2-3"), kDue};
  shared[kDailyHunts] = StringList{kDue, std::string("Ash"), kDue};
  shared[kPromotitems] = StringList{std::string("1-2-3"), std::string(""), std::string("")};
  t.push_back({"RepeatedStrings", shared});

  Values nulls = newProfile();
  StringList runs;
  runs.emplace_back();  // a single null
  runs.emplace_back("a");
  // The runs are 1, 2, 255 and 256 nulls long because the format has one record for a single null,
  // one with a one-byte count and one with a four-byte count; 255 is the most one byte holds.
  runs.insert(runs.end(), 2, std::nullopt);
  runs.emplace_back("b");
  runs.insert(runs.end(), 255, std::nullopt);
  runs.emplace_back("a");
  runs.insert(runs.end(), 256, std::nullopt);
  runs.emplace_back("c");
  nulls[kHuntsearch] = runs;
  nulls[kDailyHunts] = StringList(300, std::nullopt);
  nulls[kPromotitems] = StringList{std::nullopt, std::string("x"), std::nullopt, std::nullopt, std::nullopt};
  t.push_back({"NullsInStringLists", nulls});

  Values nullCollections = newProfile();
  // A null collection has no object at all, unlike an empty one: describe() writes armorOWned null
  // here, but just the name for an empty list.
  nullCollections[kArmorOwned] = Null{};
  nullCollections[kHuntsearch] = Null{};
  nullCollections[kMaterialOwned] = Null{};
  nullCollections[kMap7] = Null{};
  t.push_back({"NullCollections", nullCollections});

  Values emptyMaps = newProfile();
  // materialOwned precedes baitOwned, so the empty dictionary comes before the filled one.
  emptyMaps[kMaterialOwned] = Int32Map{};
  emptyMaps[kBaitOwned] = Int32Map{{1, 2}, {3, 4}};
  t.push_back({"EmptyThenFullDictionary", emptyMaps});

  Values bothEmpty = newProfile();
  bothEmpty[kMaterialOwned] = Int32Map{};
  bothEmpty[kBaitOwned] = Int32Map{};
  bothEmpty[kDailyHunts] = StringList{};
  bothEmpty[kPromotitems] = StringList{};
  bothEmpty[kItemsEquipped] = Int32List{};
  bothEmpty[kItemsOwned] = Int32List{};
  bothEmpty[kCraftableItm] = Int32List{};
  bothEmpty[kWeaponOwned] = Int32List{};
  t.push_back({"AllEmpty", bothEmpty});

  Values floats = newProfile();
  floats[kSoundvolume] = std::bit_cast<float>(0x7fc00000u);  // NaN
  floats[kPlayername] = std::string("");
  t.push_back({"NanVolumeEmptyName", floats});
  Values tiny = newProfile();
  // The smallest positive float, bits 00000001, turns into zero if a step flushes denormals.
  tiny[kSoundvolume] = std::numeric_limits<float>::denorm_min();
  // The length is stored seven bits per byte, so one byte reaches only 127; 300 = 2 * 128 + 44
  // gives the bytes ac 02.
  tiny[kCustomerId] = std::string(300, 'x');  // a two-byte length prefix
  t.push_back({"DenormalVolumeLongId", tiny});
  return t;
}

bool SampleProfiles::same(const Values& a, const Values& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto* fa = std::get_if<float>(&a[i]);
    const auto* fb = std::get_if<float>(&b[i]);
    // Bits make NaN equal to itself and keep -0.0f apart from 0.0f. A float against another type
    // goes to the variant comparison and is unequal.
    if (fa && fb) {
      if (std::bit_cast<std::uint32_t>(*fa) != std::bit_cast<std::uint32_t>(*fb)) return false;
    } else if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace tf
