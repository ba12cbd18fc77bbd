/*
 * Registers a beam's settings with the reflector by name and advances its length by one physics
 * step.
 */
#include "game/monsters/BeamReach.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"

namespace tf {

void BeamReach::reflectReach(Reflector& r) {
  r.field("startLineLength", startLineLength);
  r.field("incrementLength", incrementLength);
  r.field("incrementTime", incrementTime);
  r.field("endLineLength", endLineLength);
  r.field("boundTime", boundTime);
  r.field("startDelay", startDelay);
}

void BeamReach::lengthen(float step) {
  time += step;
  // Growth begins on the step that carries time past incrementTime; the clamp then holds the
  // length between 0 and endLineLength.
  if (time > incrementTime) lineLength = mathf::clamp(lineLength + incrementLength, 0.0f, endLineLength);
}

}  // namespace tf
