#pragma once
// The crafting menu: one list at a time (armour sets, bows or consumables) as a vertical
// carousel of four cards. A card shows what its craft makes (statistics at that level), the
// materials it needs against what the player holds, and its price; its craft control crafts
// or upgrades when every requirement is met, and otherwise sounds the error clip and shakes
// what is missing. A craft checks the card against the profile again at the moment of the tap,
// so it never takes more than the player holds.
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DragHandler.h"

#include <map>
#include <memory>
#include <vector>

namespace tf {

class HomeScreenUi;
class ItemUi;
class PlayerState;
class Prefab;
class RectTransform;
class Sprite;
class craftMaterialFullfilled;
class uiItemPanel;

class craftUI : public Component, public DragHandler {
 public:
  // List types: a tile's itemType and the list buttons' argument; -1 draws an empty card.
  static constexpr int kArmor = 1, kBow = 2, kConsumable = 3, kEmpty = -1;

  // Set in the scene.
  Ref<HomeScreenUi> home;
  std::vector<Ref<RectTransform>> itexBoxes;              // the four cards, card 0 at the top
  std::shared_ptr<const Prefab> armorItem;                // the tile put into every card
  std::vector<std::shared_ptr<const Sprite>> items;       // consumables by index
  std::vector<std::shared_ptr<const Sprite>> equipments;  // armour i at i, bow i at maxEquipmentIndex + i
  std::vector<std::shared_ptr<const Sprite>> materials;   // by material index
  // 0-5 armour elements F I T P A D, 6-11 bow elements F I T P A D, 12 "C", 13 "S", 14 "FT".
  std::vector<std::shared_ptr<const Sprite>> icons;
  Ref<tf::uiItemPanel> uiItemPanel;  // told which of its lists a craft changed

  // Run time.
  bool loaded = false;
  std::vector<Vec3> originalPostion;
  int maxEquipmentIndex = 51;
  std::vector<int>* armorCraftable = nullptr;  // the profile's own lists, edited in place
  std::vector<int>* weaponCraftable = nullptr;
  std::vector<int>* itemCraftable = nullptr;
  std::map<int, int>* materialowned = nullptr;
  bool moveUp = true, moveDown = false;
  bool canMove = false;

  void reflect(Reflector& r) override;

  void firstTimeLoad();
  void switchItemTYpe(int type);
  void craft(int index);
  void moveItem(const PointerEvent& data);
  void setInfo(int type, RectTransform& card, int itemIndex);
  void inplaceLoad(int type);
  bool canMoveforCraft(int index) const;
  Routine itemBoxesSwtiching(int mode);
  void shake2(std::vector<Ref<Transform>> toShake, float time);

  void onDrag(const PointerEvent& event) override { moveItem(event); }

 private:
  PlayerState* player() const;
  std::vector<int>* list(int type) const;
  ItemUi* tile(std::size_t card) const;
  craftMaterialFullfilled* tracker(std::size_t card) const;
  void showEntry(std::size_t card, int type, int entry);
  void emptyCard(std::size_t card, int type);
  bool stillCraftable(const ItemUi& shown) const;
  void makeCrafted(int type, int code);

  std::vector<Vec3> restScale_;  // the cards' scale as the scene has them
  RoutineHandle switching_;
};

}  // namespace tf
