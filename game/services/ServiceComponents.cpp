/*
 * Registers seven service components with the engine under their class names; a new component of
 * this kind has to be added to the list here to be found by name.
 */
#include "game/services/ServiceComponents.h"

#include "engine/core/Engine.h"
#include "game/services/AdsManager.h"
#include "game/services/LanguageManger.h"
#include "game/services/TutorialUi.h"
#include "game/services/UiTutorial.h"
#include "game/services/backendManager.h"
#include "game/services/progressionManager.h"
#include "game/services/tutorialDeviceUI.h"

namespace tf {

void registerServiceComponents(Engine& engine) {
  engine.components()
      .addByClassName<AdsManager, progressionManager, TutorialUi, tutorialDeviceUI, UiTutorial, LanguageManger,
                      backendManager>();
}

}  // namespace tf
