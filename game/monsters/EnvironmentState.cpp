#include "game/monsters/EnvironmentState.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SplineSprite.h"

namespace tf {

EnvironmentState::EnvironmentState() = default;
EnvironmentState::~EnvironmentState() = default;

void EnvironmentState::reflect(Reflector& r) {
  r.field("envSprite", envSprite);
  r.field("movementSpeed", movementSpeed);
  r.field("environmentEffect", environmentEffect);
  r.field("ground", ground);
  r.field("playerSteps", playerSteps);
  r.field("ambiance", ambiance);
  r.field("ambiancevolume", ambiancevolume);
}

void EnvironmentState::startAmbiance() { amibienceToggle(true); }
void EnvironmentState::endAmbiance() { amibienceToggle(false); }

// The newer fade replaces the running one: a fade-in and a fade-out side by side would cancel
// each other out every frame and never end.
void EnvironmentState::amibienceToggle(bool mode) {
  if (fading_.valid()) stopRoutine(fading_);
  fading_ = startRoutine(fade(mode));
}

// Steps per frame, not per second.
Routine EnvironmentState::fade(bool mode) {
  if (mode) {
    while (ambiance && ambiancevolume > ambiance->volume()) {
      ambiance->setVolume(ambiance->volume() + 0.002f);
      co_await nextFrame();
    }
  } else {
    while (ambiance && ambiance->volume() > 0) {
      ambiance->setVolume(ambiance->volume() - 0.002f);
      co_await nextFrame();
    }
  }
}

}  // namespace tf
