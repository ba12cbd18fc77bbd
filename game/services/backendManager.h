#pragma once
// The backend service access of the game scene: login, registration, user data and server
// time. The game manager holds it for the screens that make the requests. No backend service
// is wired into this build yet, so every request takes its failure path: logged, and the game
// plays on with the local profile.
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace tf {

class backendManager : public Component {
 public:
  // Logs in with a custom identifier, making the account when it is missing.
  void loginWithClientID(std::string_view customerId);

  // How a custom identifier may appear in the log: it is a credential, so only its start.
  static std::string redacted(std::string_view customerId);
};

}  // namespace tf
