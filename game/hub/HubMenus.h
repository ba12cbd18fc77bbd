#pragma once
// The home hub's twelve full-screen menus and two notices: which is open, and their slides. A
// menu slides in from 3000 units to the left while the dimming overlay darkens, and out to the
// right while it clears; a notice slides the same way without the overlay. A menu press is
// taken only when no slide runs and no notice is open. Its routines run on the home screen, so
// they end with it.
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace tf {

class HomeScreenUi;
class Image;
class RectTransform;
class Reflector;

class HubMenus {
 public:
  // The menu numbers that the hub itself treats apart.
  static constexpr int kEquipment = 1, kLobby = 2, kSkills = 3, kCraft = 4, kShop = 5, kScout = 6, kBoard = 7,
                       kSettings = 8, kBook = 9, kLogin = 10, kTutorial = 11;

  // Set in the scene: the menus by number (map 0, and any number not listed), the notices
  // (notice 1 is the hunt info panel, any other the server list) and the overlay.
  Ref<RectTransform> map, equip, lobby, skills, craft, shop, scout, huntboard, setting, book, login, tutorial;
  Ref<RectTransform> huntInfoPanel, inputRequest;
  Ref<Image> black;

  // Run time. Other panels set noticeMode too (scouting 3 while it runs, the lobby 1 while ready).
  int MenuMode = -1;    // the open menu; -1 for none
  int noticeMode = -1;  // the open notice; -1 for none
  int intrasit = 0;     // slides still running, counted down from 0

  explicit HubMenus(HomeScreenUi& home) : home_(home) {}

  void reflect(Reflector& r);

  // Opens menu `mode`, or closes it when it is the open one.
  void MenuAppear(int mode);
  // Closes the open menu, as its own button would.
  void MenuOut();
  // Opens notice `mode` when no notice is open.
  void noticeAppear(int mode);
  // Slides the open notice out.
  void noticeOut();
  // The back key (Escape on a desktop): closes the open notice, or else the open menu.
  void back();
  // The panel of menu `mode` (the map for any number not a menu's).
  RectTransform* panelFor(int mode) const;

 private:
  RectTransform* noticeFor(int mode) const;
  bool takesPresses() const { return intrasit == 0 && noticeMode == -1; }
  Routine slideIn(int mode);
  Routine slideOut(int mode);
  Routine noticeSlideIn(int mode);
  Routine noticeSlideOut(int mode);
  // Moves the panel toward `target` until its x is within a unit of it, then puts it there;
  // with an overlay opacity, sets the overlay from it each frame and steps it by `step`.
  Routine glide(Ref<RectTransform> panel, Vec3 target, std::optional<float> opacity, float step);

  HomeScreenUi& home_;
  bool noticeSliding_ = false;  // a notice's slide in or out is running
};

}  // namespace tf
