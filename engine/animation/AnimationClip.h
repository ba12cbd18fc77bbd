#pragma once
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/BoneTrack.h"

#include <functional>
#include <string>
#include <vector>

namespace tf {

struct AnimationClip {
  // Frame times are floats summed up: a head this close short of a moment has reached it.
  static constexpr double kTimeTolerance = 1e-6;

  std::string name;
  float length = 1;  // seconds, above 0
  bool loop = false;
  std::vector<AnimationEvent> events;  // in time order
  std::vector<BoneTrack> bones;

  // Calls fn(event, at) for every event the play head passes going from `from` to `to`, in
  // time order; times count seconds since the state began, so a loop repeats its events.
  // An event exactly on `from` counts only when includeFrom (the head has just been put
  // there). fn returns false to stop.
  void forEachEvent(double from, double to, bool includeFrom,
                    const std::function<bool(const AnimationEvent&, double at)>& fn) const;

  // Clip time shown at `t` seconds since the state began.
  float localTime(double t) const;
};

}  // namespace tf
