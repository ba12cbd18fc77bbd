#pragma once
// Places every sprite part of a cutout character on its root bone after the frame's animation
// and aim, so that worn armour and bow follow the skeleton they were bound to. Part shapes
// are drawn in their bone's own space.
namespace tf {

class GameObject;

namespace SkinPose {

void pose(GameObject& character);

}  // namespace SkinPose
}  // namespace tf
