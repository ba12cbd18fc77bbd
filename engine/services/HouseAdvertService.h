#pragma once
// The desktop advert service: a full-screen house card with a countdown and a close control.
// A load completes after a short delay; watching the countdown to the end earns the reward,
// closing the card reports the close. Time runs on unscaled frame time so that a paused game
// still counts down, and every event is delivered from the engine's input phase.
#include "engine/services/AdvertService.h"
#include "engine/services/HouseAdvertSettings.h"
#include "engine/services/HouseAdvertTexts.h"

#include <memory>
#include <vector>

namespace tf {

class Engine;
struct HouseAdvertState;

class HouseAdvertService final : public AdvertService {
 public:
  explicit HouseAdvertService(Engine& engine, HouseAdvertSettings settings = {}, HouseAdvertTexts texts = {});
  ~HouseAdvertService() override;

  void initialize(std::function<void()> done) override;
  std::unique_ptr<RewardedAdvert> createRewarded(const std::string& unitId, RewardedAdvertEvents events) override;

  HouseAdvertSettings& settings();

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace tf
