#pragma once
// One demonstration phone of the in-hunt tutorial: the animated hunter (and finger) it shows,
// switched by the demonstration's own animation events, and its two texts.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace tf {

class Animator;
class Transform;

class tutorialDeviceUI : public Component {
 public:
  // Set in the scene.
  std::vector<Ref<Animator>> playerAnimators;
  std::vector<Ref<Transform>> texts;  // 0 the gesture's instruction, 1 its title

  void reflect(Reflector& r) override;

  // "index-Parameter-true" or "...-false": that boolean of playerAnimators[index].
  void playerChangeState(const std::string& input);
  void playerStateReset(int index);
};

}  // namespace tf
