#pragma once
// The settings menu: the player's card (name, money, worn armour, owned armour sets and bows,
// rank), the sound volume, the language, and for a guest the way to the login menu. Its
// language choice is also how every home-screen start puts the profile's language on the hub's
// labels.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/LabelCell.h"

#include <memory>
#include <vector>

namespace tf {

class HomeScreenUi;
class Image;
class LanguageManger;
class PlayerState;
class Slider;
class Sprite;
class Text;

class settingUI : public Component {
 public:
  using Labels = std::vector<Ref<Text>>;

  // Set in the scene.
  Ref<HomeScreenUi> home;
  Ref<Text> nameOfPlayer, moneyAMount, armorText, weaponText, rankText;
  Ref<Image> CurrentIcon, currentRank;
  std::vector<std::shared_ptr<const Sprite>> skillsSprite;  // rank pictures for ranks 1, 2, 3
  Ref<Text> login;                                          // the login entry's label; its parent is the entry
  Ref<Slider> soundVolue;
  // The hub labels rewritten on a language change.
  Labels iconButtonTexts, huntButtonTexts, craftTexts, headerTexts, lobbyTexts, loginMenuTexts;
  Labels skillTexts1, skillTexts2, skillTexts3;  // the skill pages' descriptions
  Labels settingTexts;                           // the volume and language captions
  Labels cardTexts;                              // the card's captions
  Labels loginPageTexts;                         // the login menu's first-run captions
  std::vector<LabelCell> fixedTexts;             // every other fixed text of the hub, each with its cell

  void reflect(Reflector& r) override;

  // Fills the card as the menu opens.
  void settingStart();
  // The slider moved: the volume changes at once and goes into the profile.
  void soundadjust(float value);
  // 1 English, 2 Chinese, 3 ChineseT, 4 Japanese: into the profile and onto every label.
  void setLanguage(int index);

  // 1 up to 6 owned skills, 2 up to 12, 3 above.
  static int rankOf(std::size_t ownedSkills);

 private:
  PlayerState* player() const;
  LanguageManger* language() const;
  // The card's texts that come from the tables and depend on the profile.
  void relabelCard(const PlayerState& local);
};

}  // namespace tf
