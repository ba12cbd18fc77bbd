#include "engine/animation/TwoBoneIkSolver.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace tf {
namespace {

float direction(Vec2 v) { return std::atan2(v.y, v.x) * mathf::kRad2Deg; }

// Turns bone so that the segment from `from` to `to` (world points it carries) points along
// `degrees`. Under a mirrored parent a local turn shows the other way round in the world.
void turn(Transform& bone, Vec2 from, Vec2 to, float degrees) {
  const float delta = mathf::deltaAngle(direction(to - from), degrees);
  const Transform* parent = bone.parent();
  const Vec3 s = parent ? parent->lossyScale() : Vec3{1, 1, 1};
  bone.setLocalRotation(bone.localRotation() + (s.x * s.y < 0 ? -delta : delta));
}

}  // namespace

void TwoBoneIkSolver::reflect(Reflector& r) {
  r.field("effector", effector);
  r.field("target", target);
  r.field("flip", flip);
}

void TwoBoneIkSolver::onEnable() { engine().slot<AnimationSystem>().add(engine(), *this); }
void TwoBoneIkSolver::onDisable() { engine().slot<AnimationSystem>().remove(*this); }

bool TwoBoneIkSolver::solve() {
  Transform* tip = effector.get();
  Transform* lower = tip ? tip->parent() : nullptr;
  Transform* upper = lower ? lower->parent() : nullptr;
  if (!upper || !target) return false;
  const Vec2 root = upper->position().xy();
  const Vec2 joint = lower->position().xy();
  const float upperLength = Vec2::distance(root, joint);
  const float lowerLength = Vec2::distance(joint, tip->position().xy());
  const TwoBoneIk::Pose pose = TwoBoneIk::solve(root, upperLength, lowerLength, target->position().xy(), flip);
  turn(*upper, root, joint, pose.upper);
  const Vec2 movedJoint = lower->position().xy();
  turn(*lower, movedJoint, tip->position().xy(), pose.lower);
  return true;
}

}  // namespace tf
