#pragma once
// Told by the network manager of a client whose server went away on its own (it timed out or
// closed the connection), just before the manager stops the client; found in the scene.
namespace tf::net {

class ServerLostListener {
 public:
  virtual ~ServerLostListener() = default;
  virtual void serverLost() = 0;
};

}  // namespace tf::net
