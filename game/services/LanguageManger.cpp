/*
 * Fills interface labels and answers requests for single texts from one loaded language table.
 * Constant lists of cells say where each screen's texts stand; write() walks a list beside a span
 * of labels, and numbered() picks one entry by its number. Both end in text(), which turns a cell
 * into a string of the table and throws when there is no such cell. setLanguage() rewrites just
 * the two label lists held here, so after a change of language the screens that pass in their own
 * labels have to call their update methods again.
 */
#include "game/services/LanguageManger.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/Catalogue.h"
#include "game/data/CataloguePaths.h"

#include <algorithm>
#include <array>
#include <string>

namespace tf {
namespace {
using Cell = LanguageManger::Cell;

// Table files by the profile's language index, from 1.
constexpr std::array<const char*, 4> kTables{"English", "Chinese", "ChineseT", "Japanese"};

// Where each screen's texts stand in the table.
constexpr Cell kIngameMenu[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};
// Entry i goes to label i, so the order here has to match the order of the labels passed in. Rows
// count from 0 but columns from 1, so {1, 6} is followed by {2, 1}.
constexpr Cell kHomeMenu[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};
constexpr Cell kHuntButtons[] = {{2, 5}, {2, 6}, {3, 1}};
constexpr Cell kSkillPages[3][5] = {{{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}},
                                    {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}},
                                    {{4, 6}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}};
constexpr Cell kCraftButton[] = {{5, 5}};
constexpr Cell kHeaders[] = {{5, 6}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {7, 1}, {7, 2}, {7, 3}};
// Cell 8.2 serves the labels at positions 1, 4, 5 and 6, so a change to that text shows in four
// places.
constexpr Cell kLobbyLabels[] = {{7, 6}, {8, 2}, {8, 3}, {9, 1}, {8, 2}, {8, 2}, {8, 2}};
constexpr Cell kLoginLabels[] = {{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5},
                                 {10, 6}, {11, 1}, {11, 2}, {10, 1}, {10, 2}};
// The rows past the tutorial's: labels every language must have that no earlier row holds.
constexpr Cell kHud[] = {{19, 1}, {19, 2}, {19, 3}, {19, 4}, {19, 5}};
// The result screen says what the banner said.
constexpr Cell kWonTitle{19, 2}, kLostTitle{19, 3};
constexpr Cell kSettingCaptions[] = {{9, 5}, {9, 6}};
constexpr Cell kSettingCard[] = {{20, 1}, {20, 2}, {20, 3}, {20, 4}, {20, 5}};
constexpr Cell kLoginPage[] = {{19, 6}, {20, 6}};

// The numbered texts, number 1 first.
constexpr Cell kLobbyTexts[] = {{7, 4}, {7, 5}, {7, 6}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}};
// Numbers 1 to 5 run on from 11.3 to 12.1, while number 6 stands apart at 23.1.
constexpr Cell kLoginErrors[] = {{11, 3}, {11, 4}, {11, 5}, {11, 6}, {12, 1}, {23, 1}};
constexpr Cell kBookTexts[] = {{12, 2}, {12, 3}, {12, 4}};
// What numbered() answers for a number outside its list.
constexpr Cell kFallback{9, 2};
constexpr Cell kRankTexts[] = {kFallback, {9, 3}, {9, 4}};  // rank 1 has no text of its own
constexpr Cell kSettingTexts[] = {{9, 5}, {9, 6}, {10, 1}};
constexpr Cell kHostLost{22, 2};

// The tutorial's messages fill the rows from 13 on, six to a row.
constexpr int kTutorialRow = 13;
// Messages count from 0: message 8 gives row 13 + 8 / 6 = 14 and column 8 % 6 + 1 = 3. Message 35
// is the last before row 19, where the HUD's texts begin.
Cell tutorialCell(int message) { return {kTutorialRow + message / 6, message % 6 + 1}; }

// Null for a column outside 1-6, which text() turns into its error.
const std::string* column(const languageInfo& row, int c) {
  switch (c) {
    case 1: return &row.Ingame1;
    case 2: return &row.Ingame2;
    case 3: return &row.Ingame3;
    case 4: return &row.Ingame4;
    case 5: return &row.Ingame5;
    case 6: return &row.Ingame6;
    default: return nullptr;
  }
}
}  // namespace

void LanguageManger::reflect(Reflector& r) {
  r.field("ingameText", ingameText);
  r.field("hudText", hudText);
}

// An index out of range skips the load, yet both label lists are still written from the table
// already held.
void LanguageManger::setLanguage(int index) {
  if (index >= 1 && index <= static_cast<int>(kTables.size())) loadfile(kTables[static_cast<std::size_t>(index - 1)]);
  ingameMenuUpdate();
  hudUpdate();
}

// Replaces the table without touching a label; setLanguage() does the writing afterwards.
void LanguageManger::loadfile(const std::string& filename) {
  file_ = CataloguePaths::language(filename);
  languge = Catalogue::load<languageInfo>(engine().assets(), file_);
}

void LanguageManger::ingameMenuUpdate() { write(ingameText, kIngameMenu); }
void LanguageManger::hudUpdate() { write(hudText, kHud); }

void LanguageManger::updateHomeMenu(Labels iconButtons) const { write(iconButtons, kHomeMenu); }
// Repeating hands the three cells out again for each further group: label 3 takes 2.5 like label
// 0.
void LanguageManger::updateHuntMenu(Labels huntButtoms) const { write(huntButtoms, kHuntButtons, true); }

void LanguageManger::updateskillMenu(Labels level1, Labels level2, Labels level3) const {
  write(level1, kSkillPages[0]);
  write(level2, kSkillPages[1]);
  write(level3, kSkillPages[2]);
}

// With one cell and repetition, each label passed in gets the same text.
void LanguageManger::updateCraftMenu(Labels craftButtoms) const { write(craftButtoms, kCraftButton, true); }
void LanguageManger::updateHeaders(Labels headerButtoms) const { write(headerButtoms, kHeaders); }
void LanguageManger::setLobby(Labels lobbyButtoms) const { write(lobbyButtoms, kLobbyLabels); }
void LanguageManger::setLoginMenu(Labels loginbottons) const { write(loginbottons, kLoginLabels); }
void LanguageManger::updateSettingTexts(Labels captions) const { write(captions, kSettingCaptions); }
void LanguageManger::updateSettingCard(Labels captions) const { write(captions, kSettingCard); }
void LanguageManger::updateLoginPage(Labels captions) const { write(captions, kLoginPage); }

void LanguageManger::updateLabels(std::span<const LabelCell> labels) const {
  for (const LabelCell& l : labels)
    if (l.label) l.label->setText(text({l.row, l.column}));
}

// The range is checked here first, so this method answers "invalid" where its siblings answer with
// the fallback text.
std::string LanguageManger::getLobbyText(int index) const {
  if (index < 1 || index > static_cast<int>(std::size(kLobbyTexts))) return "invalid";
  return numbered(kLobbyTexts, index);
}

std::string LanguageManger::getLoginError(int index) const { return numbered(kLoginErrors, index); }
std::string LanguageManger::getBookText(int index) const { return numbered(kBookTexts, index); }
std::string LanguageManger::getRankText(int index) const { return numbered(kRankTexts, index); }
std::string LanguageManger::getSettingText(int index) const { return numbered(kSettingTexts, index); }
std::string LanguageManger::getHostLostText() const { return text(kHostLost); }

std::string LanguageManger::getMenuTitle(int mode) const {
  return text(mode == 0 ? kWonTitle : mode == 2 ? kLostTitle : kIngameMenu[0]);
}

void LanguageManger::setTutorialText(GameObject& tutorialTextMain, int tutorialIndex) const {
  // The log line looks up the first cell of the message's row, so a missing row throws here even
  // when the object has no Text.
  log::info("{}", text({tutorialCell(tutorialIndex).row, 1}));
  if (auto* label = tutorialTextMain.getComponent<Text>()) label->setText(text(tutorialCell(tutorialIndex)));
}

// The reference points into languge and holds only until the next load; the public getters return
// copies.
const std::string& LanguageManger::text(Cell cell) const {
  const std::string* s = cell.row >= 0 && static_cast<std::size_t>(cell.row) < languge.size()
                             ? column(languge[static_cast<std::size_t>(cell.row)], cell.column)
                             : nullptr;
  if (!s)
    throw AssetError("language table \"" + file_ + "\" (" + std::to_string(languge.size()) + " rows) has no cell " +
                     std::to_string(cell.row) + "." + std::to_string(cell.column));
  return *s;
}

void LanguageManger::write(Labels labels, std::span<const Cell> cells, bool repeated) const {
  // Without repetition n never passes the number of cells, so the modulo below changes nothing.
  // With it, six labels over three cells take 0, 1, 2, 0, 1, 2. A repeated list must not be empty,
  // as the modulo would then divide by zero.
  const std::size_t n = repeated ? labels.size() : std::min(labels.size(), cells.size());
  for (std::size_t i = 0; i < n; ++i)
    if (labels[i]) labels[i]->setText(text(cells[i % cells.size()]));
}

std::string LanguageManger::numbered(std::span<const Cell> cells, int index) const {
  const bool listed = index >= 1 && index <= static_cast<int>(cells.size());
  return text(listed ? cells[static_cast<std::size_t>(index - 1)] : kFallback);
}

}  // namespace tf
