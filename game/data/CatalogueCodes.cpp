/*
 * Turns the compact texts of catalogue records into numbers and applies upgrade levels to them.
 * Upgrade limits are split at '|' and read by position, while defence and attack texts hold a base
 * number followed by letter entries, which letterEntries parses and elementOf maps to slots.
 * Missing parts keep their defaults and unreadable numbers become 0, so no decoder reports an
 * error. The level functions return changed copies and leave the decoded values as they were.
 */
#include "game/data/CatalogueCodes.h"

#include <cstdlib>

namespace tf {
namespace {

double number(std::string_view s) {
  // strtod needs a terminating null, which a view does not promise, hence the copy. It reads "12x"
  // as 12 and text without a leading number as 0.
  const std::string t(s);
  return std::strtod(t.c_str(), nullptr);
}
// Reads through a double, so a fraction is cut toward zero: "2.9" gives 2.
int integer(std::string_view s) { return static_cast<int>(number(s)); }

// "F-5" → letter "F", value "5"; the value may itself be negative ("F--5").
bool letterValue(std::string_view entry, std::string_view& letter, std::string_view& value) {
  const std::size_t dash = entry.find('-');
  // An entry that starts with the dash, such as "-5", has no letter and is refused.
  if (dash == std::string_view::npos || dash == 0) return false;
  letter = entry.substr(0, dash);
  value = entry.substr(dash + 1);
  return true;
}

}  // namespace

int CatalogueCodes::elementOf(std::string_view l) {
  if (l == "F") return Fire;
  if (l == "I") return Ice;
  if (l == "T") return Thunder;
  if (l == "P") return Poison;
  if (l == "A") return Acid;
  if (l == "D") return Dark;
  return -1;
}

// The views point into the given text, which must outlive them. Skipping empty entries moves later
// ones forward: "5||2" gives "5" and "2", so the 2 is then read as the second field.
std::vector<std::string_view> CatalogueCodes::split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find(separator, start);
    const std::string_view part =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!part.empty()) out.push_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::vector<CatalogueCodes::LetterEntry> CatalogueCodes::letterEntries(std::string_view text) {
  std::vector<LetterEntry> out;
  const auto parts = split(text, '|');
  // Part 0 is the base, which the callers read themselves.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string_view letter, value;
    if (letterValue(parts[i], letter, value))
      out.push_back({std::string(letter), number(value)});
    else
      out.emplace_back();
  }
  return out;
}

CatalogueCodes::Defence CatalogueCodes::decodeDefence(std::string_view text) {
  Defence d;
  const auto parts = split(text, '|');
  if (parts.empty()) return d;
  d.base = integer(parts[0]);
  // "40|F-5|C-0.1" gives base 40 and Fire 5; "C" names no element and is passed over. If a letter
  // occurs twice, the later entry wins.
  for (const LetterEntry& e : letterEntries(text)) {
    const int slot = elementOf(e.letter);
    if (slot < 0) continue;
    d.elements.value[slot] = static_cast<int>(e.value);
    d.elements.present[slot] = true;
  }
  return d;
}

CatalogueCodes::Attack CatalogueCodes::decodeAttack(std::string_view text) {
  Attack a;
  const auto parts = split(text, '|');
  if (parts.empty()) return a;
  a.base = integer(parts[0]);
  for (const LetterEntry& e : letterEntries(text)) {
    if (e.letter == "C") {
      a.attributeC = static_cast<float>(e.value);
      a.hasC = true;
    } else if (e.letter == "S") {
      a.attributeS = static_cast<int>(e.value);
      a.hasS = true;
    } else if (e.letter == "FT") {
      // Letters are compared whole, so "FT" is not taken for the fire entry "F".
      a.attributeFT = static_cast<float>(e.value);
      a.hasFT = true;
    } else if (const int slot = elementOf(e.letter); slot >= 0) {
      a.elements.value[slot] = static_cast<int>(e.value);
      a.elements.present[slot] = true;
    }
  }
  return a;
}

CatalogueCodes::ArmorMax CatalogueCodes::decodeArmorMax(std::string_view text) {
  const auto p = split(text, '|');
  ArmorMax m;
  // Fields are read by position, and a shorter text leaves the remaining ones at 0.
  if (p.size() > 0) m.maxLevel = integer(p[0]);
  if (p.size() > 1) m.defencePerLevel = integer(p[1]);
  if (p.size() > 2) m.elementPerLevel = integer(p[2]);
  if (p.size() > 3) m.bonusPerLevel = static_cast<float>(number(p[3]));
  return m;
}

CatalogueCodes::BowMax CatalogueCodes::decodeBowMax(std::string_view text) {
  const auto p = split(text, '|');
  BowMax m;
  if (p.size() > 0) m.maxLevel = integer(p[0]);
  if (p.size() > 1) m.damagePerLevel = integer(p[1]);
  // The order differs from the armour text: here the percentage is third and the element step
  // fourth.
  if (p.size() > 2) m.percentPerLevel = static_cast<float>(number(p[2]));
  if (p.size() > 3) m.elementPerLevel = integer(p[3]);
  return m;
}

std::vector<std::pair<std::string, float>> CatalogueCodes::decodeSpecialEffect(std::string_view text) {
  const auto p = split(text, '|');
  std::vector<std::pair<std::string, float>> out;
  // Reads name and value in pairs; a last name without a value is dropped.
  for (std::size_t i = 0; i + 1 < p.size(); i += 2)
    out.emplace_back(std::string(p[i]), static_cast<float>(number(p[i + 1])));
  return out;
}

std::vector<CatalogueCodes::Recipe> CatalogueCodes::decodeMaterial(std::string_view text) {
  std::vector<Recipe> out;
  for (std::string_view level : split(text, '|')) {
    const auto p = split(level, '-');
    Recipe r;
    if (!p.empty()) {
      // The last number is the price and the pairs before it are materials: "3-2-7-1-500" gives 2
      // of material 3, 1 of material 7 and a price of 500. A lone "500" is a price with no
      // materials.
      for (std::size_t i = 0; i + 2 < p.size(); i += 2) r.materials.emplace_back(integer(p[i]), integer(p[i + 1]));
      r.price = integer(p.back());
    }
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<int> CatalogueCodes::decodeBones(int code) {
  std::vector<int> bones;
  // Takes two decimal digits at a time from the right: 30201 gives 1, 2, 3. A negative code counts
  // as 0, and the result has at least one bone.
  for (int v = code < 0 ? 0 : code;; v /= 100) {
    bones.push_back(v % 100);
    if (v < 100) break;
  }
  return bones;
}

CatalogueCodes::Defence CatalogueCodes::defenceAtLevel(const Defence& d, const ArmorMax& m, int level) {
  Defence out = d;
  // The level is used as given, without consulting maxLevel. At level 3 with 2 per level, a base
  // of 40 becomes 46.
  out.base += level * m.defencePerLevel;
  for (int i = 0; i < kElementCount; ++i)
    if (out.elements.present[i]) out.elements.value[i] += level * m.elementPerLevel;
  return out;
}

CatalogueCodes::Attack CatalogueCodes::attackAtLevel(const Attack& a, const BowMax& m, int level) {
  Attack out = a;
  out.base += level * m.damagePerLevel;
  // Like the elements, "C" and "FT" grow only where the text had them; "S" keeps its value at each
  // level.
  if (out.hasC) out.attributeC += level * m.percentPerLevel;
  if (out.hasFT) out.attributeFT += level * m.percentPerLevel;
  for (int i = 0; i < kElementCount; ++i)
    if (out.elements.present[i]) out.elements.value[i] += level * m.elementPerLevel;
  return out;
}

}  // namespace tf
