#pragma once
// What the house advert's card says; the game supplies them, in its own words.
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

struct HouseAdvertTexts {
  std::string title;
  std::string message;
  std::string countdown;  // "{}" stands for the seconds left
  std::string earned;     // once the reward is earned

  void reflect(Reflector& r) {
    r.field("title", title);
    r.field("message", message);
    r.field("countdown", countdown);
    r.field("earned", earned);
  }
  std::string countdownText(int seconds) const {
    std::string s = countdown;
    if (auto at = s.find("{}"); at != std::string::npos) s.replace(at, 2, std::to_string(seconds));
    return s;
  }
};

}  // namespace tf
