#pragma once
// A stand-in for the login menu that writes down what it was told.
#include "engine/scene/Component.h"
#include "game/services/LoginRequester.h"

#include <string>
#include <vector>

namespace tf::test {

class LoginRecorder : public Component, public LoginRequester {
 public:
  void invokeLoginSuccess() override { heard.push_back("login success"); }
  void invokeLoginFailure(int error) override { heard.push_back("login failure " + std::to_string(error)); }
  void invokeProfileUnread() override { heard.push_back("profile unread"); }
  void invokeRegisterSuccess() override { heard.push_back("register success"); }
  void invokeRegisterFailure(int error) override { heard.push_back("register failure " + std::to_string(error)); }
  // Takes the account's, as a phone without the menu would have.
  void chooseProfile(std::function<void(bool)> choose) override {
    heard.push_back("choose profile");
    choose(true);
  }
  std::vector<std::string> heard;
};

}  // namespace tf::test
