/*
 * Moves values toward a target, either by a fixed step or along a damped spring. Both spring
 * versions follow the same steps and share decay; the caller keeps velocity between calls, since
 * each step continues from the last one's.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace tf::mathf {

// The result lies above -180 and up to 180. From 350 to 10 the difference is -340, which becomes
// 20; exactly opposite angles give 180, not -180.
float deltaAngle(float current, float target) {
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

// Steps of 3 from 0 to 10 give 3, 6, 9 and then exactly 10.
float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

namespace {
float decay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }
}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float e = decay(omega * deltaTime);
  float change = current - target;
  const float originalTo = target;
  // The speed limit works by shortening the distance the spring sees: maxSpeed 10 with smoothTime
  // 0.5 allows at most 5 units.
  const float maxChange = maxSpeed * smoothTime;
  change = clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True when the output has passed the target from either side: from 0 toward 10, an output of
  // 10.2 is put back to 10.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

namespace {
template <class V>
V smoothDampVec(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float e = decay(omega * deltaTime);
  V change = current - target;
  const V originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  const float sq = change.lengthSquared();
  // Scales the whole vector, which keeps its direction where a clamp per axis would bend it. sq is
  // above zero here, so the division holds.
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  target = current - change;
  const V temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * e;
  V output = target + (change + temp) * e;
  // A positive dot product means the output lies beyond the target as seen from current.
  if (V::dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}
}  // namespace

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return smoothDampVec(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return smoothDampVec(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace tf::mathf
