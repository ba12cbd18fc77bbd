#pragma once
// The loading curtain of the game manager: two halves that close over every switch between the
// home hub and a hunt, spin their emblems while anything loads (and for at least 2 seconds),
// and open again; with the home-hub loader and the loading sound's fades. The routines run on
// the game manager.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <string>

namespace tf {

class AudioSource;
class UiManager;

class LoadingCurtain {
 public:
  static Routine homeLoader(UiManager& ui, std::string path, bool start);
  static Routine closing(UiManager& ui, bool GameState);
  static Routine opening(UiManager& ui);
  // Fading in starts the sound; fading out stops it at the end.
  static Routine sound(Ref<AudioSource> source, bool fadeIn);
  // Starts a fade on the manager, replacing the one in progress.
  static void fadeSound(UiManager& ui, bool fadeIn);
};

}  // namespace tf
