#pragma once
// The account service of one engine. Unless one was installed, the first use makes a service
// with no address, whose every call fails: the game plays offline.
#include <memory>

namespace tf {

class AccountBackend;
class Engine;

class AccountBackends {
 public:
  static AccountBackend& service(Engine& engine);
  static void install(Engine& engine, std::unique_ptr<AccountBackend> service);
};

}  // namespace tf
