/*
 * Start-up runs a routine that waits, detaches the object and pushes its body once.
 */
#include "game/monsters/shootOut.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "game/monsters/HazardAxes.h"

namespace tf {

void shootOut::reflect(Reflector& r) {
  r.field("rb", rb);
  r.field("delay", delay);
  r.field("initialforce", initialforce);
}

void shootOut::start() { startRoutine(launch()); }

Routine shootOut::launch() {
  co_await seconds(delay);
  const Vec2 forward = HazardAxes::forward(transform());  // with the spray's mirror, before leaving it
  // Detached before the push, so the piece no longer follows the spray; this happens even when
  // there is no body to push.
  if (gameObject().parent()) gameObject().setParent(nullptr, true);
  if (rb) rb->addForce(forward * initialforce);
}

}  // namespace tf
