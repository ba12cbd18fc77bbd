#pragma once
// Binds one sprite part of a cutout character to bones of its skeleton: a root bone and the
// list of further bones that carry it. The renderer reads these bindings to place the part.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class SpriteSkin : public Component {
 public:
  Ref<Transform> rootBone;
  std::vector<Ref<Transform>> bones;

  void reflect(Reflector& r) override;

  // Binds to skeleton[root] and skeleton[i] for each i of boneIndices. An index outside the
  // skeleton is a programming error (std::out_of_range) and leaves the binding as it was.
  void bind(const std::vector<Ref<Transform>>& skeleton, int root, const std::vector<int>& boneIndices);
};

}  // namespace tf
