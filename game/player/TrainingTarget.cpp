/*
 * Ends a tutorial target on a trigger contact or on the targetReached cue. Both paths set the
 * shared tutorialNext flag, then destroy the target.
 */
#include "game/player/TrainingTarget.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/services/TutorialUi.h"
#include "game/services/progressionManager.h"

namespace tf {

void TrainingTarget::reflect(Reflector& r) {
  r.field("attack", attack);
  r.cue("targetReached", &TrainingTarget::targetReached);
}

void TrainingTarget::onTriggerEnter2D(Collider2D&) {
  // Walking targets ignore contacts; they end through the cue.
  if (!attack) return;
  progressionManager::shared(engine()).tutorialNext = true;
  TutorialUi::shared(engine()).numberTargetReached += 1;
  removeTarget();
}

void TrainingTarget::targetReached() {
  progressionManager::shared(engine()).tutorialNext = true;
  removeTarget();
}

void TrainingTarget::removeTarget() {
  // A target without a parent is destroyed itself.
  GameObject* parent = gameObject().parent();
  scene().destroy(parent ? *parent : gameObject());
}

}  // namespace tf
