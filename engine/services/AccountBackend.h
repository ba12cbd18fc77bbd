#pragma once
// The backend account service of the platform: accounts by custom identifier or e-mail and
// password, the account's user data (text keys to text values) and the server's clock. Every
// call answers later, on the main thread, through exactly one of its two callbacks.
#include "engine/time/DateTime.h"

#include <functional>
#include <map>
#include <string>

namespace tf {

struct BackendFailure {
  int code = 0;  // the service's error code; 0 when no answer came
  std::string message;
};

struct BackendLogin {
  std::string accountId;
  std::string displayName;                  // e-mail logins only
  std::map<std::string, std::string> data;  // e-mail logins only: all user data
};

class AccountBackend {
 public:
  using UserData = std::map<std::string, std::string>;
  using Failed = std::function<void(const BackendFailure&)>;
  using LoggedIn = std::function<void(const BackendLogin&)>;

  virtual ~AccountBackend() = default;

  // A login or registration has succeeded and its session is held.
  virtual bool loggedIn() const = 0;
  virtual void loginWithCustomId(const std::string& customId, LoggedIn done, Failed failed) = 0;
  virtual void loginWithEmail(const std::string& email, const std::string& password, LoggedIn done, Failed failed) = 0;
  virtual void registerUser(const std::string& displayName, const std::string& email, const std::string& password,
                            LoggedIn done, Failed failed) = 0;
  virtual void linkCustomId(const std::string& customId, std::function<void()> done, Failed failed) = 0;
  virtual void getUserData(std::function<void(const UserData&)> done, Failed failed) = 0;
  virtual void updateUserData(const UserData& entries, std::function<void()> done, Failed failed) = 0;
  virtual void getServerTime(std::function<void(DateTime)> done, Failed failed) = 0;
};

}  // namespace tf
