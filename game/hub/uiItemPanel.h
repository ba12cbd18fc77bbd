#pragma once
// The equipment menu's belongings: a carousel of 18 boxes (6 columns of 3) showing one owned
// list at a time (armour sets, bows or the bag's consumables), and the three item slots the
// hunter carries into a hunt. Tapping armour or a bow wears it at once; tapping a consumable
// moves what a slot may hold into a slot; tapping a slot puts it back into the bag.
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DragHandler.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class HomeScreenUi;
class ItemUi;
class PlayerState;
class Prefab;
class RectTransform;
class Sprite;
class craftUI;

class uiItemPanel : public Component, public DragHandler {
 public:
  // List types: a tile's itemType and the list buttons' argument.
  static constexpr int kArmor = 1, kBow = 2, kConsumable = 3;

  // Set in the scene.
  Ref<HomeScreenUi> home;
  std::vector<Ref<RectTransform>> itexBoxes;              // box i: column i / 3, row i % 3
  std::shared_ptr<const Prefab> armorItem;                // the tile put into every box
  std::vector<Ref<RectTransform>> equippedItemBox;        // the three item slots, each with an ItemUi
  std::vector<std::shared_ptr<const Sprite>> equipments;  // armour i at i, bow i at maxEquipmentAmount + i
  std::vector<std::shared_ptr<const Sprite>> items;       // consumables by index
  Ref<craftUI> craft;                                     // whose pictures are taken once it has them

  // Run time.
  bool loaded = false;
  std::vector<int>* ArmorOwned = nullptr;  // the profile's own lists, edited in place
  std::vector<int>* weaponOwned = nullptr;
  std::vector<int>* itemOwned = nullptr;
  std::vector<int>* itemEquipped = nullptr;
  bool moveLeft = true, moveRight = true;
  int maxEquipmentAmount = 51;
  std::vector<Vec3> originalPostion;
  std::array<int, 16> maxItemEquip{3, 3, 3, 3, 3, 3, 10, 5, 5, 3, 1, 1, 1, 1, 1, 10};
  int reset = 0;  // a list another panel changed, redrawn at the next opening

  void reflect(Reflector& r) override;

  void loadOwnedItems(int type);
  void switchItemTYpe(int type);
  void equip(int index);
  void unequipItem(int index);
  void moveItem(const PointerEvent& data);
  void Reset(int mode);
  void inPlaceLoaditems(int type);
  Routine itemBoxesSwtiching(int mode);
  void upDatePlayerOnItems();
  void shake(std::vector<Ref<Transform>> toShake, float time);

  void onDrag(const PointerEvent& event) override { moveItem(event); }

 private:
  PlayerState* player() const;
  std::vector<int>* list(int type) const;
  ItemUi* tile(std::size_t box) const;
  void fillTile(std::size_t box, int type, int entry);
  void emptyTile(std::size_t box, int type);
  void setLabel(std::size_t box, const std::string& label);
  void showSlot(std::size_t slot, int code);
  void wearNow(PlayerState& local);
  void equipConsumable(const ItemUi& pressed);
  void refuse(std::vector<std::size_t> slots);

  RoutineHandle switching_;
};

}  // namespace tf
