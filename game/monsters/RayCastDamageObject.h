#pragma once
// A straight beam. It waits startDelay, is live until boundTime, grows from startLineLength to
// endLineLength once incrementTime has passed, and hurts the hunter its ray meets, at most once
// per playing of its hit effect (a beam without a hit effect never hurts).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/monsters/BeamReach.h"
#include "game/player/HazardDamage.h"

namespace tf {

class AudioSource;
class ParticleSystem;

class RayCastDamageObject : public Component, public HazardDamage, public BeamReach {
 public:
  using BeamReach::time;  // the beam's clock, not the component's time()
  Ref<ParticleSystem> hitEffect;
  Ref<AudioSource> hitsound;

  void reflect(Reflector& r) override;
  void start() override;
  void fixedUpdate() override;
};

}  // namespace tf
