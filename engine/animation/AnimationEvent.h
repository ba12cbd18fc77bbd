#pragma once
#include "engine/reflect/FieldEntry.h"

#include <string>

namespace tf {

// A cue call at a moment of a clip, with the literal argument the clip gives it.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string cue;
  CueArg arg;
};

}  // namespace tf
