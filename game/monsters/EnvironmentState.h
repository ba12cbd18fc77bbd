#pragma once
// The root of one map environment: its scenery layers with their scroll speeds, effects,
// ground, the footsteps on that ground and its ambient sound with the fades.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace tf {

class AudioSource;
class ParticleSystem;
class SplineSprite;
struct SoundClip;

class EnvironmentState : public Component {
 public:
  std::vector<Ref<SplineSprite>> envSprite;
  std::vector<float> movementSpeed;  // one per layer
  std::vector<Ref<ParticleSystem>> environmentEffect;
  Ref<Transform> ground;
  std::vector<std::shared_ptr<const SoundClip>> playerSteps;
  Ref<AudioSource> ambiance;
  float ambiancevolume = 0.3f;  // the ambience's full volume

  EnvironmentState();
  ~EnvironmentState() override;

  void reflect(Reflector& r) override;

  void startAmbiance();
  void endAmbiance();
  void amibienceToggle(bool mode);

 private:
  Routine fade(bool mode);
  RoutineHandle fading_;
};

}  // namespace tf
