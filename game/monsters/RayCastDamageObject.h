#pragma once
// A straight beam. It waits startDelay, is live until boundTime, grows from startLineLength to
// endLineLength once incrementTime has passed, and hurts the hunter its ray meets, at most once
// per playing of its hit effect (a beam without a hit effect never hurts).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class AudioSource;
class ParticleSystem;

class RayCastDamageObject : public Component {
 public:
  int damage = 0, fireDamge = 0, iceDamage = 0, thunderDamage = 0, posionDamage = 0, acidDamage = 0, darkDamage = 0;
  float stunGudge = 0, posionGudge = 0;
  bool damageReactionMode = false;
  float startLineLength = 0, incrementLength = 0, incrementTime = 0, endLineLength = 0, boundTime = 0, startDelay = 0;
  Ref<ParticleSystem> hitEffect;
  float time = 0, totalTime = 0, lineLength = 0;
  Ref<AudioSource> hitsound;

  void reflect(Reflector& r) override;
  void start() override;
  void fixedUpdate() override;
};

}  // namespace tf
