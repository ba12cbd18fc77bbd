/*
 * Keeps one mixer and listener volume per engine and advances the mixer each frame.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentMixer.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace tf {

AudioSystem& AudioSystem::of(Engine& engine) {
  AudioSystem& a = engine.slot<AudioSystem>();
  // A null engine_ marks a newly made slot, so mixer and hook are set up once.
  if (!a.engine_) {
    a.engine_ = &engine;
    a.mixer_ = std::make_shared<SilentMixer>();
    // The hook reads mixer_ on each run and so follows setMixer.
    engine.addHook(Engine::Phase::Input, [&a] { a.mixer_->advance(a.engine_->time().unscaledDeltaTime()); });
  }
  return a;
}

// The mixer must not be null. The new generation number tells sources that their voice ids are
// void.
void AudioSystem::setMixer(std::shared_ptr<AudioMixer> mixer) {
  mixer_ = std::move(mixer);
  mixer_->setListenerVolume(listenerVolume_);
  ++generation_;
}

void AudioSystem::setListenerVolume(float volume) {
  listenerVolume_ = mathf::clamp01(volume);
  mixer_->setListenerVolume(listenerVolume_);
}

}  // namespace tf
