#pragma once
// Decoders of the text codings inside catalogue records (defence, attack, upgrade limits, set
// bonuses, recipes) and of bone codes, plus the upgrade arithmetic at a level.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tf {

namespace CatalogueCodes {

// Element slots by catalogue letter: F fire, I ice, T thunder, P poison, A acid, D dark.
enum Element { Fire, Ice, Thunder, Poison, Acid, Dark, kElementCount };
int elementOf(std::string_view letter);  // -1 for any other letter

struct Elements {
  std::array<int, kElementCount> value{};
  std::array<bool, kElementCount> present{};
  bool operator==(const Elements&) const = default;
};

struct Defence {
  int base = 0;
  Elements elements;
  bool operator==(const Defence&) const = default;
};

struct Attack {
  int base = 0;
  Elements elements;
  // Bow attributes only the crafting panel shows: "C" (+percent), "S" (+number), "FT" (percent).
  float attributeC = 0;
  int attributeS = 0;
  float attributeFT = 0;
  bool hasC = false, hasS = false, hasFT = false;
  bool operator==(const Attack&) const = default;
};

struct ArmorMax {
  int maxLevel = 0;
  int defencePerLevel = 0;
  int elementPerLevel = 0;
  float bonusPerLevel = 0;
};

struct BowMax {
  int maxLevel = 0;
  int damagePerLevel = 0;
  float percentPerLevel = 0;  // added to "C" and "FT"
  int elementPerLevel = 0;
};

struct Recipe {
  std::vector<std::pair<int, int>> materials;  // material index, amount
  int price = 0;
  bool operator==(const Recipe&) const = default;
};

std::vector<std::string_view> split(std::string_view text, char separator);  // empty entries skipped

// The entries after the base of a defence or attack text ("40|F-5|C-0.1"), in text order, so
// that a panel can show entry k at its place; an entry without a letter has an empty one.
struct LetterEntry {
  std::string letter;
  double value = 0;
};
std::vector<LetterEntry> letterEntries(std::string_view text);

Defence decodeDefence(std::string_view text);
Attack decodeAttack(std::string_view text);
ArmorMax decodeArmorMax(std::string_view text);
BowMax decodeBowMax(std::string_view text);
std::vector<std::pair<std::string, float>> decodeSpecialEffect(std::string_view text);
std::vector<Recipe> decodeMaterial(std::string_view text);  // entry k makes level k
// Root bone first; a code of 0 is root bone 0.
std::vector<int> decodeBones(int code);

Defence defenceAtLevel(const Defence& d, const ArmorMax& m, int level);
Attack attackAtLevel(const Attack& a, const BowMax& m, int level);
inline float bonusAtLevel(float value, const ArmorMax& m, int level) { return value + level * m.bonusPerLevel; }

}  // namespace CatalogueCodes

}  // namespace tf
