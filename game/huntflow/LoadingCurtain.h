#pragma once
// The loading curtain of the game manager: two halves that close over every switch between the
// home hub and a hunt, spin their emblems while anything loads (and for at least 2 seconds),
// and open again; with the home-hub loader and the loading sound's fades. Its routines run on
// the game manager, so they end with it.
#include "engine/routine/Routine.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "game/huntflow/HomeHub.h"

#include <string>

namespace tf {

class GameObject;
class RectTransform;
class Reflector;
class UiManager;

class LoadingCurtain {
 public:
  // Set in the scene.
  Ref<RectTransform> loadLeft, loadRight;    // the two halves
  Ref<RectTransform> loadPLeft, loadPRight;  // the emblem on each half
  Ref<GameObject> loading;                   // the loading overlay, kept on top of the home hub
  Ref<GameObject> gamePlayUI;                // the hunt HUD root, shown only in a hunt

  // Run time.
  InterfaceRef<HomeHub> home;  // the hub last loaded; destroyed when a hunt starts

  explicit LoadingCurtain(UiManager& ui) : ui_(ui) {}

  // The asset lists these fields in two runs among the manager's own.
  void reflectHalves(Reflector& r);
  void reflectScreens(Reflector& r);

  // Closes over the home hub and opens on the hunt's map.
  void switchToHunt();
  // Closes over the hunt (or the start screen), loads a new home hub behind it and opens on it.
  void switchToHome(bool start);

 private:
  Routine homeLoader(std::string path, bool start);
  Routine closing(bool GameState);
  Routine opening();
  // Starts a fade, replacing the one in progress.
  void fadeSound(bool fadeIn);

  UiManager& ui_;
  RoutineHandle fade_;  // the loading sound's fade in progress
};

}  // namespace tf
