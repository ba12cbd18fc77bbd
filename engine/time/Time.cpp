#include "engine/time/Time.h"

#include <algorithm>

namespace tf {
namespace {
// Sums of 1/60 in binary drift below the exact value; a tolerance far under a frame keeps
// "2 seconds" ending on frame 120 instead of 121.
constexpr double kTolerance = 1e-7;
}  // namespace

int Time::beginFrame(float unscaledDt) {
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDt;
  unscaledTime_ += unscaledDt;
  const float capped = std::min(unscaledDt, maximumDeltaTime_);
  deltaTime_ = capped * timeScale_;
  time_ += deltaTime_;
  if (timeScale_ <= 0) return 0;
  accumulator_ += deltaTime_;
  int steps = 0;
  while (accumulator_ + kTolerance >= fixedDeltaTime_) {
    accumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

void Time::beginFixedStep() {
  inFixedStep_ = true;
  ++fixedStepCount_;
  fixedTime_ += fixedDeltaTime_;
}

void Time::endFixedStep() { inFixedStep_ = false; }

}  // namespace tf
