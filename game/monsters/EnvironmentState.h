#pragma once
// The root of one map environment. So far its ground and its ambient sound with the fades.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class AudioSource;

class EnvironmentState : public Component {
 public:
  Ref<Transform> ground;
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
