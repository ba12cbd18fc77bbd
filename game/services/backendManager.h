#pragma once
// The backend service access of the game scene: login, registration, user data and server
// time. The game manager holds it for the screens that make the requests.
#include "engine/scene/Component.h"

namespace tf {

class backendManager : public Component {};

}  // namespace tf
