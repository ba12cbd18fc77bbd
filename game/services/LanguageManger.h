#pragma once
// The language tables of the game scene: the chosen language's table of interface texts, cell
// r.c being column c (Ingame1..6) of record r. It writes the texts into the screens' labels and
// hands single ones out by number. The game manager holds it for the screens that ask it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/languageInfo.h"
#include "game/services/LabelCell.h"

#include <span>
#include <string>
#include <vector>

namespace tf {

class GameObject;
class Text;

class LanguageManger : public Component {
 public:
  using Labels = std::span<const Ref<Text>>;
  struct Cell {
    int row, column;  // column 1-6: Ingame1..Ingame6
  };

  // Set in the scene: the in-hunt menu's labels in the order of row 0 (targets header, resume,
  // abandon, rewards, money, return home).
  std::vector<Ref<Text>> ingameText;
  // Set in the scene: the hunt HUD's labels (bag toggle, won and lost banners, the revive
  // offer's watch and give-up controls), written with the in-hunt menu's.
  std::vector<Ref<Text>> hudText;
  std::vector<languageInfo> languge;  // the loaded table

  void reflect(Reflector& r) override;

  // 1 English, 2 Chinese, 3 ChineseT, 4 Japanese; any other index keeps the loaded table.
  void setLanguage(int index);
  void loadfile(const std::string& filename);
  void ingameMenuUpdate();
  void hudUpdate();

  void updateHomeMenu(Labels iconButtons) const;
  void updateHuntMenu(Labels huntButtoms) const;  // in groups of three
  void updateskillMenu(Labels level1, Labels level2, Labels level3) const;
  void updateCraftMenu(Labels craftButtoms) const;
  void updateHeaders(Labels headerButtoms) const;
  void setLobby(Labels lobbyButtoms) const;
  void setLoginMenu(Labels loginbottons) const;
  void updateSettingTexts(Labels captions) const;              // volume, language
  void updateSettingCard(Labels captions) const;               // hunter, money, armour, bows, rank
  void updateLoginPage(Labels captions) const;                 // the first run's language and start pages
  void updateLabels(std::span<const LabelCell> labels) const;  // each from its own cell

  std::string getLobbyText(int index) const;  // 1-9; "invalid" otherwise
  std::string getLoginError(int index) const;
  std::string getBookText(int index) const;
  std::string getRankText(int index) const;
  std::string getSettingText(int index) const;
  std::string getHostLostText() const;  // a client whose co-op host went away
  // The in-hunt menu's title in a mode of its own: 0 a won hunt, 2 a lost one, else the targets.
  std::string getMenuTitle(int mode) const;

  void setTutorialText(GameObject& tutorialTextMain, int tutorialIndex) const;

 private:
  // A cell the table lacks is a broken asset: AssetError.
  const std::string& text(Cell cell) const;
  // Labels past the cells are left alone, or take the cells over again when repeated.
  void write(Labels labels, std::span<const Cell> cells, bool repeated = false) const;
  // The text numbered index (from 1) among cells, the fallback cell's for any other number.
  std::string numbered(std::span<const Cell> cells, int index) const;

  std::string file_;  // the loaded table's asset, for the errors
};

}  // namespace tf
