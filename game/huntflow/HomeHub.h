#pragma once
// The home hub as the game manager knows it: made from its template on every return home, handed
// the game manager, and destroyed when a hunt starts.
namespace tf {

class GameObject;
class UiManager;
namespace net {
class NetworkManager;
}

class HomeHub {
 public:
  virtual ~HomeHub() = default;
  // Right after the hub is made; gamestart only for the hub of the application start, which
  // makes this phone the host of a network game of one.
  virtual void setManager(UiManager* ui, net::NetworkManager* netManager, bool gamestart) = 0;
  virtual GameObject& hubObject() = 0;
};

}  // namespace tf
