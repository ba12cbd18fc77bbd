#pragma once
// The screen that asked for an e-mail login or a registration, told how it went. The login
// menu is one; the game manager's lower layers reach it only through this.
#include <functional>

namespace tf {

class LoginRequester {
 public:
  virtual ~LoginRequester() = default;
  virtual void invokeLoginSuccess() = 0;
  virtual void invokeLoginFailure(int error) = 0;
  // The login went through but the account's profile could not be read: nothing was taken or
  // linked, and the player may try again.
  virtual void invokeProfileUnread() = 0;
  virtual void invokeRegisterSuccess() = 0;
  virtual void invokeRegisterFailure(int error) = 0;
  // The account's stored profile is blank but this phone's has progress: the player says
  // which to keep (true: the account's), once.
  virtual void chooseProfile(std::function<void(bool takeAccounts)> choose) = 0;
};

}  // namespace tf
