#pragma once
// The full-screen card of a house advert: a countdown and a close control. Closing it before
// the countdown ends forfeits the reward.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/services/HouseAdvertTexts.h"

#include <functional>

namespace tf {

class HouseAdvertCard final : public Component {
 public:
  // A card on top of everything, as a root object of the scene.
  static HouseAdvertCard& create(Scene& scene, const HouseAdvertTexts& texts, std::function<void()> onClose);

  void setCountdown(float secondsLeft, bool rewarded);
  int shownSeconds() const { return shownSeconds_; }
  bool rewardShown() const { return rewardShown_; }

  void close();  // the close control
  // The close control's button, as a tap reaches it.
  GameObject* closeControl() const { return gameObject().find("Close"); }

 private:
  std::function<void()> onClose_;
  HouseAdvertTexts texts_;
  Ref<GameObject> countdown_;
  int shownSeconds_ = -1;
  bool rewardShown_ = false;
};

}  // namespace tf
