#pragma once
// The result screen's rewards appearing one by one: each tile, then the money row, pops from
// nothing to its size with a short sound, a beat after the one before. The rewards were paid
// before the first one shows; this is only how they are shown.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class AudioSource;
class GameObject;

class RewardReveal : public Component {
 public:
  static constexpr float kGap = 0.22f;   // seconds between two rewards
  static constexpr float kGrow = 0.16f;  // seconds a reward takes to pop to its size

  // Set in the asset.
  Ref<AudioSource> popSound;

  void reflect(Reflector& r) override;
  // A menu hidden half way (the hunter went home) ends the reveal with it.
  void onDisable() override { revealing_ = false; }
  // Shows `items` in order; each starts hidden at zero scale. A reveal in progress is replaced.
  void reveal(std::vector<Ref<GameObject>> items);
  bool revealing() const { return revealing_; }

 private:
  Routine popInTurn(std::vector<Ref<GameObject>> items);

  RoutineHandle current_;
  bool revealing_ = false;
};

}  // namespace tf
