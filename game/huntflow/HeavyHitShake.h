#pragma once
// A light shake of the view when the local hunter takes a heavy hit, so a big blow is felt as
// well as seen on the health bar. It watches the hunter's hit points from step to step while
// a hunt runs; healing, revives and a new hunt only raise them and shake nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class UiManager;

class HeavyHitShake : public Component {
 public:
  // Set in the asset.
  Ref<UiManager> manager;
  int heavyHit = 12;      // hit points lost in one step that count as heavy (of 100)
  float force = 0.22f;    // peak offset, world units
  float duration = 0.3f;  // seconds

  void reflect(Reflector& r) override;
  void fixedUpdate() override;

 private:
  int lastHp_ = -1;  // unknown until the first step of a hunt
};

}  // namespace tf
