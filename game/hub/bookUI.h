#pragma once
// The monster book: categories of entries (consumables, baits, skills, set-bonus effects, and
// monsters by stars), each a grid of entry buttons that pop in; an entry opens the information
// box with its name, texts and, for baits and monsters, a row of pictures (the monsters a bait
// draws, the materials a monster drops). Its texts are the book catalogue of the language, read
// once per language.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class HomeScreenUi;
class ItemUi;
class RectTransform;
class Sprite;

class bookUI : public Component {
 public:
  // Entry types: an entry button's itemType. A sub-page button of the effect and monster
  // categories carries kPage and the page it opens as its IndexOfItem.
  static constexpr int kPage = 0, kConsumable = 1, kBait = 2, kSkill = 3, kSpecial = 4, kMonster = 5;
  static constexpr float kButtonScale = 0.8230613f;

  // Set in the scene.
  Ref<HomeScreenUi> home;
  std::vector<int> consumable, baits;
  std::vector<int> onestar, twostar, threestar, fourstar, fivestar, sixstar;
  std::vector<int> tier1special, tier2special, tier3special;
  std::vector<std::shared_ptr<const Sprite>> skillsImages;
  std::vector<Ref<RectTransform>> buttons;           // each with an ItemUi; child 1 a picture, child 2 a text
  std::vector<Ref<RectTransform>> selectionButtons;  // the categories
  Ref<RectTransform> InfoBox;                        // 0-2 texts, 3-18 picture slots

  // Run time.
  std::vector<std::shared_ptr<const Sprite>> consumableImages, baitImages, MonstersImage, materials;
  bool upInprogress = false;
  int currentSelection = 0;
  std::map<std::string, std::string> bookinfolist;
  int languageloaded = 0;
  bool loaded = false;

  void reflect(Reflector& r) override;
  void start() override;

  void startLoad();
  void loadfile(const std::string& filename);
  void AppearInfo(int index);
  void InfoUp(ItemUi& infoSubject);
  void infoDown();
  void setInfoBoxText(const std::string& nameDIsplay, const std::string& description1, const std::string& description2);
  void setInfoBoxImage(int mode, const std::string& displayedInmage);
  Routine buttonsUp(int index, int mode, std::shared_ptr<const Sprite> display, int type, int infoIndex,
                    std::string word);
  Routine selectionUp(int index);
  Routine selectionButtonUp(int selected, int previous);

 private:
  GameObject* button(std::size_t i) const;
  void hideFrom(std::size_t first);
  void showEntries(const std::vector<int>& list, const std::vector<std::shared_ptr<const Sprite>>& pictures, int type);
  const std::vector<int>* pageList(int page) const;
  Routine shrink(Transform& t);
  Routine grow(Transform& t);
};

}  // namespace tf
