#include "engine/services/HouseAdvertCard.h"

#include "engine/scene/Scene.h"

#include <cmath>

namespace tf {

HouseAdvertCard& HouseAdvertCard::create(Scene& scene, std::function<void()> onClose) {
  GameObject& go = scene.createGameObject("HouseAdvert");
  auto& card = go.addComponent<HouseAdvertCard>();
  card.onClose_ = std::move(onClose);
  return card;
}

void HouseAdvertCard::setCountdown(float secondsLeft, bool rewarded) {
  shownSeconds_ = secondsLeft > 0 ? static_cast<int>(std::ceil(secondsLeft)) : 0;
  rewardShown_ = rewarded;
}

void HouseAdvertCard::close() {
  if (onClose_) onClose_();
}

}  // namespace tf
