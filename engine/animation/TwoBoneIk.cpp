#include "engine/animation/TwoBoneIk.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tf {

TwoBoneIk::Pose TwoBoneIk::solve(Vec2 root, float upperLength, float lowerLength, Vec2 target, bool flip) {
  const Vec2 toTarget = target - root;
  const float distance = toTarget.length();
  const float aim = std::atan2(toTarget.y, toTarget.x) * mathf::kRad2Deg;
  if (distance < 1e-6f) return {0, 0, false};  // a target on the root gives no direction to aim along
  if (distance >= upperLength + lowerLength) return {aim, aim, distance == upperLength + lowerLength};
  // Too close for a limb of unequal bones: fold it as far as it goes, still aiming at the target.
  const float d = std::max(distance, std::fabs(upperLength - lowerLength));
  const float cosine = (upperLength * upperLength + d * d - lowerLength * lowerLength) / (2 * upperLength * d);
  const float bend = std::acos(mathf::clamp(cosine, -1.0f, 1.0f)) * mathf::kRad2Deg;
  const float upper = aim + (flip ? -bend : bend);
  const float r = upper * mathf::kDeg2Rad;
  const Vec2 joint = root + Vec2{std::cos(r), std::sin(r)} * upperLength;
  const Vec2 tip = root + toTarget * (d / distance);
  const Vec2 toTip = tip - joint;
  return {upper, std::atan2(toTip.y, toTip.x) * mathf::kRad2Deg, d == distance};
}

}  // namespace tf
