#pragma once
// Story and tutorial progression: the class-wide tutorial and story-hunt values that the hunt
// flow and the hunter read, and the start of the in-hunt tutorial.
#include "engine/scene/Component.h"

namespace tf {

class progressionManager : public Component {
 public:
  // Class-wide values of one running game; none of them is saved.
  struct Shared {
    bool tutorialInprogress = false;  // the next hunt is the in-hunt tutorial
    int tribueHuntIndex = 0;          // story hunt number of the story hunt being played, 0 for none
    int overallExperiencegained = 0;  // arrow hits on monsters since the home screen last started
    bool tutorialNext = false;        // a step of the in-hunt tutorial is done
  };
  static Shared& shared(Engine& engine);

  // The hunt's scene is shown while a tutorial is in progress: the tutorial takes over.
  void triggerTutorial();
};

}  // namespace tf
