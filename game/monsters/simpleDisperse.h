#pragma once
// Scatters a fixed set of templates from where a hazard bursts (a shell that splits).
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace tf {

class Prefab;

class simpleDisperse : public Component {
 public:
  std::vector<std::shared_ptr<const Prefab>> dispersedBullet;
  int numberToDispserse = 0;
  Vec3 offset;

  void reflect(Reflector& r) override;

  // Templates 0 to numberToDispserse - 1, without a parent, at this position + offset.
  void disperse();
};

}  // namespace tf
