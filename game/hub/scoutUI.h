#pragma once
// The scouting menu: a map, a scout type (paid when chosen; the higher ones opened by skills)
// and up to three baits make a search that the profile keeps and the hunts count down. Opening
// the menu resolves the finished searches into hunts and shows them in the hunt info panel.
// Between a paid type and its send the home screen's menus are blocked, and the send control is
// on screen only then, so each payment sends one scout.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace tf {

class Button;
class HomeScreenUi;
class Image;
class ParticleSystem;
class PlayerState;
class Sprite;
class Text;
class Transform;

class scoutUI : public Component {
 public:
  static constexpr std::array<int, 3> kCost{200, 500, 1000};

  // Set in the scene.
  Ref<HomeScreenUi> home;
  std::vector<Ref<Button>> mapButtones;    // button m - 1 for map m
  std::vector<Ref<GameObject>> locks;      // lock t - 1 covers the panel of scout type t, its parent
  std::vector<Ref<Image>> baitImages;      // the three bait slots
  Ref<GameObject> baitsPanel;              // the bait chooser
  std::vector<Ref<Text>> baitsOwnedCOunt;  // in the chooser, text k for bait k
  std::vector<std::shared_ptr<const Sprite>> baits;
  Ref<Text> moneyAMount;
  Ref<ParticleSystem> moneyEffect;
  Ref<GameObject> baitStage;  // the bait slots and the send control, up between a payment and its send

  // Run time.
  int mapChoose = -1;
  int scoutType = -1;
  int baitInPlace = -1;
  std::array<int, 3> baitsAdded{-1, -1, -1};

  void reflect(Reflector& r) override;

  void scoutStart();
  void choose(int index);
  void chooseScoutType(int index);
  void panelAppear(int index);
  void setBaits(int index);
  void panelDiappear();
  void go();
  Routine scoutResultOut(std::vector<int> foundHunt);
  Routine showBaitGo(int index);
  Routine panelBackUp(int index);
  void shake(std::vector<Ref<Transform>> toShake, float time);

 private:
  PlayerState* player() const;
  int& money() const;
  void showMoney();
  GameObject* typePanel(int type) const;  // the parent of lock type - 1
  int available(int bait) const;          // owned less the slots holding it
  void drawLock(std::size_t lock, std::size_t entries, std::size_t requirement, int baseSkill);

  bool paid_ = false;  // a type is paid for and its scout not sent yet
};

}  // namespace tf
