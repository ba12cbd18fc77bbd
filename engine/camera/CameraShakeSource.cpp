/*
 * Stamps the authored shake settings with the current frame time and hands them to the engine's
 * CameraShake, either from code or through a named cue.
 */
#include "engine/camera/CameraShakeSource.h"

#include "engine/camera/CameraShake.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"

namespace tf {

void CameraShakeSource::generateImpulse() { generateImpulse(force); }

void CameraShakeSource::generateImpulse(float f) {
  CameraShake::of(engine()).add({time().frameTime(), duration, f, frequency, direction});
}

void CameraShakeSource::reflect(Reflector& r) {
  r.field("force", force);
  r.field("duration", duration);
  r.field("frequency", frequency);
  r.field("direction", direction);
  // The cast picks the overload without arguments, which uses the authored force.
  r.cue("generateImpulse", static_cast<void (CameraShakeSource::*)()>(&CameraShakeSource::generateImpulse));
}

}  // namespace tf
