#pragma once
// What plays sound for one engine: the silent mixer for headless runs, a device mixer on the
// platform. Voices are clips being played; the mixer keeps their clocks.
#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <memory>

namespace tf {

using VoiceId = std::uint32_t;  // 0 is no voice
inline constexpr VoiceId kNoVoice = 0;

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;  // playback speed: 2 plays an octave up in half the time
  bool loop = false;
};

class AudioMixer {
 public:
  virtual ~AudioMixer() = default;
  virtual VoiceId play(std::shared_ptr<const SoundClip> clip, const VoiceSettings& settings, float startTime) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void change(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void seek(VoiceId voice, float seconds) = 0;
  // False once a voice has ended or was stopped, and for ids the mixer never issued.
  virtual bool isPlaying(VoiceId voice) const = 0;
  virtual float time(VoiceId voice) const = 0;  // seconds into the clip; 0 for an ended voice
  virtual void setListenerVolume(float volume) = 0;
  // Once a frame with the real time that passed. A mixer on its own device clock may ignore it.
  virtual void advance(float seconds) = 0;
};

}  // namespace tf
