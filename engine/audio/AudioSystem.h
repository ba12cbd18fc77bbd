#pragma once
// The sound of one running game: its mixer (silent until a platform sets a device mixer) and
// the listener volume. The mixer's clocks advance at the start of each frame by real time, so
// sounds run on while the game's time scale is 0.
#include "engine/audio/AudioMixer.h"

#include <memory>

namespace tf {

class Engine;

class AudioSystem {
 public:
  // The engine's sound; the first call installs its frame hook.
  static AudioSystem& of(Engine& engine);

  AudioMixer& mixer() const { return *mixer_; }
  // Voices of the old mixer are gone; sources see their sounds as ended.
  void setMixer(std::shared_ptr<AudioMixer> mixer);
  int mixerGeneration() const { return generation_; }

  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);  // clamped to 0..1

 private:
  Engine* engine_ = nullptr;
  std::shared_ptr<AudioMixer> mixer_;
  int generation_ = 0;
  float listenerVolume_ = 1;
};

}  // namespace tf
