#pragma once
// Frame and fixed-step time of one engine. Game time is scaled; a time scale of 0 stops it and
// the fixed steps, while frames keep running on unscaled time.
#include <cstdint>

namespace tf {

class Time {
 public:
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double frameTime() const { return time_; }
  double fixedTime() const { return fixedTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  std::int64_t frameCount() const { return frameCount_; }
  std::int64_t fixedStepCount() const { return fixedStepCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  void setFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0 ? dt : fixedDeltaTime_; }
  void setMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt; }

  // Engine side: start a frame of the given real duration; returns how many fixed steps it owes.
  int beginFrame(float unscaledDt);
  void beginFixedStep();
  void endFixedStep();

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  float timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  double accumulator_ = 0;
  std::int64_t frameCount_ = 0, fixedStepCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace tf
