/*
 * Stores the impulses fired on an engine and sums their offsets for a given time. Reading changes
 * nothing, so several cameras can ask in one frame and get the same answer.
 */
#include "engine/camera/CameraShake.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tf {

CameraShake& CameraShake::of(Engine& engine) { return engine.slot<CameraShake>(); }

void CameraShake::add(const CameraImpulse& impulse) {
  // Finished impulses are dropped here, judged by the new one's start time.
  impulses_.erase(std::remove_if(impulses_.begin(), impulses_.end(),
                                 [&](const CameraImpulse& i) { return impulse.start - i.start >= i.duration; }),
                  impulses_.end());
  // Refusing zero durations keeps the division in offset valid.
  if (impulse.duration > 0) impulses_.push_back(impulse);
}

Vec2 CameraShake::offset(double now) const {
  Vec2 sum;
  for (const CameraImpulse& i : impulses_) {
    const float age = static_cast<float>(now - i.start);
    if (age < 0 || age >= i.duration) continue;
    const float fade = 1 - age / i.duration;
    // Squared fade: at half the duration the strength is down to 0.25 of the force.
    sum += i.direction.normalized() * (i.force * fade * fade * std::sin(2 * mathf::kPi * i.frequency * age));
  }
  return sum;
}

bool CameraShake::shaking(double now) const {
  for (const CameraImpulse& i : impulses_)
    if (now >= i.start && now - i.start < i.duration) return true;
  return false;
}

}  // namespace tf
