#pragma once
// The shop: consumables and baits for money, one per tap, and six promoted items (three of
// each) that a watched rewarded advert gives for free, drawn again once a day. One page at a
// time sits in a sliding strip of ten tiles; the two sale pages are endless carousels.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DragHandler.h"

#include <memory>
#include <vector>

namespace tf {

class HomeScreenUi;
class ItemUi;
class ParticleSystem;
class PlayerState;
class RectTransform;
class Sprite;
class Text;
class Transform;
class uiItemPanel;

class shopUI : public Component, public DragHandler {
 public:
  // A tile's itemType.
  static constexpr int kConsumable = 1, kBait = 2;
  // Pages.
  static constexpr int kConsumablePage = 1, kBaitPage = 2, kPromotionPage = 3;

  // Set in the scene.
  Ref<HomeScreenUi> home;
  Ref<Text> moneyAMount;                  // its parent shakes when money is short
  std::vector<Ref<RectTransform>> items;  // the ten tiles, each with an ItemUi
  Ref<RectTransform> itemSpace;           // the strip that holds them
  Ref<tf::uiItemPanel> uiItemPanel;       // told that the bag changed
  Ref<ParticleSystem> moneyEffect;        // replayed at a tile after a sale

  // Run time.
  bool intransition = false;
  bool loaded = false;
  std::vector<std::shared_ptr<const Sprite>> consumables, baits;
  std::vector<int> craftableitm, baitsToBuy;
  std::vector<int> promo;  // 0-2 consumable indices, 3-5 bait indices; -1 for a slot taken
  int currentMode = -1;
  int promoConsumableCOunt = 3, promoBaiCount = 3;

  void reflect(Reflector& r) override;

  void firstTimeLoad();
  void itemsAppear(int mode);
  void purchase(int index);
  void moveItem(const PointerEvent& data);
  Routine itemSpaceOut(int mode);
  Routine itemMoveIn(int mode);
  Routine delayedPromotePurchase(int itemIndex, int index, int itemType);
  void shake(std::vector<Ref<Transform>> toShake, float time);

  void onDrag(const PointerEvent& event) override { moveItem(event); }

 private:
  PlayerState* player() const;
  ItemUi* tile(std::size_t i) const;
  const std::vector<int>& saleList(int type) const { return type == kBait ? baitsToBuy : craftableitm; }
  int priceOf(int type, int index) const;
  void showMoney();
  void fillPage(int mode);
  // Tile i shows entry `entry` of the sale list of `type`: picture, price tag, no mark.
  void showSale(std::size_t i, int type, int entry);
  void showPicture(std::size_t i, int type, int index);
  void drawPromotions(std::size_t first, std::size_t count, const std::vector<int>& from);
  void give(int type, int index);

  RoutineHandle adsShowing_;
};

}  // namespace tf
