#pragma once
// Sends an animation cue to the components of one object through their reflect() lists.
#include "engine/reflect/FieldEntry.h"

#include <string_view>

namespace tf {

class GameObject;

class CueDispatcher {
 public:
  // Calls the cue on the first component of go that lists it; false when none does.
  static bool send(GameObject& go, std::string_view cue, const CueArg& arg);
};

}  // namespace tf
