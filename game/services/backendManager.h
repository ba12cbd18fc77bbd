#pragma once
// The backend service access of the game scene: login, registration, user data and server
// time. The game manager only holds it; the requests come with the account screens.
#include "engine/scene/Component.h"

namespace tf {

class backendManager : public Component {};

}  // namespace tf
