/*
 * Moves each skinned sprite part to its root bone's world position and rotation; setLocalPosition
 * needs parent space, hence the conversion. Parts without a root bone keep their pose.
 */
#include "game/player/SkinPose.h"

#include "engine/animation/SpriteSkin.h"
#include "engine/scene/GameObject.h"

namespace tf {

void SkinPose::pose(GameObject& character) {
  for (SpriteSkin* s : character.getComponentsInChildren<SpriteSkin>(true)) {
    if (!s->rootBone) continue;
    Transform& part = s->transform();
    const Transform& bone = *s->rootBone;
    const Transform* parent = part.parent();
    part.setLocalPosition(parent ? parent->inverseTransformPoint(bone.position()) : bone.position());
    part.setRotation(bone.rotation());
  }
}

}  // namespace tf
