#pragma once
// The screen that asked for an e-mail login or a registration, told how it went. The login
// menu is one; the game manager's lower layers reach it only through this.
namespace tf {

class LoginRequester {
 public:
  virtual ~LoginRequester() = default;
  virtual void invokeLoginSuccess() = 0;
  virtual void invokeLoginFailure(int error) = 0;
  virtual void invokeRegisterSuccess() = 0;
  virtual void invokeRegisterFailure(int error) = 0;
};

}  // namespace tf
