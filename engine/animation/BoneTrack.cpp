/*
 * Writes the keyed channels at time t to a bone; the empty() tests also guard sample(), which
 * needs a key.
 */
#include "engine/animation/BoneTrack.h"

#include "engine/scene/Transform.h"

namespace tf {

void BoneTrack::apply(Transform& bone, float t) const {
  if (!position.empty()) bone.setLocalPosition(position.sample(t));
  if (!rotation.empty()) bone.setLocalRotation(rotation.sample(t));
  if (!scale.empty()) bone.setLocalScale(scale.sample(t));
}

}  // namespace tf
