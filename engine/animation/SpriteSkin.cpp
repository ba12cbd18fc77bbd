/*
 * Exposes a sprite part's bone references to reflection and fills them from skeleton indices.
 */
#include "engine/animation/SpriteSkin.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>
#include <string>

namespace tf {

void SpriteSkin::reflect(Reflector& r) {
  r.field("rootBone", rootBone);
  r.field("bones", bones);
}

void SpriteSkin::bind(const std::vector<Ref<Transform>>& skeleton, int root, const std::vector<int>& boneIndices) {
  // Checks the index before use; the cast is reached only by non-negative values.
  auto at = [&](int i) -> const Ref<Transform>& {
    if (i < 0 || static_cast<std::size_t>(i) >= skeleton.size())
      throw std::out_of_range("sprite part \"" + gameObject().name() + "\": bone " + std::to_string(i) +
                              " is outside a skeleton of " + std::to_string(skeleton.size()));
    return skeleton[static_cast<std::size_t>(i)];
  };
  // Everything is looked up into locals first, so a bad index throws before either member has
  // changed.
  Ref<Transform> newRoot = at(root);
  std::vector<Ref<Transform>> newBones;
  for (int i : boneIndices) newBones.push_back(at(i));
  rootBone = newRoot;
  bones = std::move(newBones);
}

}  // namespace tf
