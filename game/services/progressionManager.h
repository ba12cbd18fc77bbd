#pragma once
// Story and tutorial progression: the class-wide tutorial and story-hunt values that the hunt
// flow and the hunter read, the home menus' progress signal, the attention markers, and the
// start of the in-hunt tutorial.
#include "engine/scene/Component.h"

#include <memory>

namespace tf {

class Prefab;

class progressionManager : public Component {
 public:
  // Class-wide values of one running game; none of them is saved.
  struct Shared {
    bool tutorialInprogress = false;  // the next hunt is the in-hunt tutorial
    int tribueHuntIndex = 0;          // story hunt number of the story hunt being played, 0 for none
    int overallExperiencegained = 0;  // arrow hits on monsters since the home screen last started
    bool tutorialNext = false;        // a step of the in-hunt tutorial is done
    bool turnOffUiTutorial = false;   // a home menu has opened since the hub's first overlay came up
    int buttonClicked = 0;            // the last progress signal: the home menu opened, or a panel's step
  };
  static Shared& shared(Engine& engine);

  // Set in the scene.
  std::shared_ptr<const Prefab> attention;  // the attention marker

  void reflect(Reflector& r) override;

  // The hunt's scene is shown while a tutorial is in progress: the tutorial takes over.
  void triggerTutorial();
  // Puts an attention marker on parentTogo, up and to the right of it; none without a template.
  void bringUpNotification(GameObject& parentTogo);
};

}  // namespace tf
