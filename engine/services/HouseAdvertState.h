#pragma once
// One house advert as the service steps it; shared between the advert handle and the service
// so that a handle destroyed inside its own handler leaves nothing dangling.
#include "engine/scene/Ref.h"
#include "engine/services/RewardedAdvertEvents.h"

#include <string>

namespace tf {

class GameObject;

struct HouseAdvertState {
  enum class Phase { Created, Loading, Loaded, Showing, Closed };

  std::string unitId;
  RewardedAdvertEvents events;
  Phase phase = Phase::Created;
  float timer = 0;       // load delay left, or seconds of the advert left while showing
  bool timing = false;   // the service has started the timer of the current phase
  int refusedShows = 0;  // show() calls while not loaded, each owed a show failure
  bool rewarded = false;
  bool closeRequested = false;
  bool detached = false;  // its handle is gone: no more events
  Ref<GameObject> card;
};

}  // namespace tf
