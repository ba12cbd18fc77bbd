/*
 * Gives a component short ways to its object, scene and engine, and passes routine calls on to the
 * engine's scheduler. The short ways go through gameObject_, which is set only after construction,
 * so constructors can't use them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace tf {

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return gameObject_->engine(); }
Time& Component::time() const { return engine().time(); }
Random& Component::random() const { return engine().random(); }

const std::string& Component::typeName() const {
  static const std::string kUnknown = "Component";
  return type_ ? type_->name : kUnknown;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag alone is enough here: Scene::enable reads it when the object becomes active.
  if (gameObject_->isTemplate() || !gameObject_->activeInHierarchy()) return;
  if (on)
    scene().enable(*this);
  else
    scene().disable(*this);
}

bool Component::isActiveAndEnabled() const { return enableCalled_; }

RoutineHandle Component::startRoutine(Routine routine) {
  // Only the object's activity counts, so a disabled component on an active object can still start
  // routines.
  if (!gameObject_->activeInHierarchy()) {
    log::error("Routine couldn't be started because the game object '{}' is inactive.", gameObject_->name());
    return {};
  }
  return engine().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle h) { engine().routines().stop(h); }
void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

}  // namespace tf
