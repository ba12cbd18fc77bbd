#pragma once
// Plays nothing but keeps every voice's clock, so "is playing" ends exactly when the clip
// would have: after length ÷ pitch seconds, never for a looping voice.
#include "engine/audio/AudioMixer.h"

#include <map>

namespace tf {

class SilentMixer final : public AudioMixer {
 public:
  VoiceId play(std::shared_ptr<const SoundClip> clip, const VoiceSettings& settings, float startTime) override;
  void stop(VoiceId voice) override { voices_.erase(voice); }
  void change(VoiceId voice, const VoiceSettings& settings) override;
  void seek(VoiceId voice, float seconds) override;
  bool isPlaying(VoiceId voice) const override { return voices_.count(voice) > 0; }
  float time(VoiceId voice) const override;
  void setListenerVolume(float volume) override { listenerVolume_ = volume; }
  void advance(float seconds) override;

  std::size_t voiceCount() const { return voices_.size(); }
  float listenerVolume() const { return listenerVolume_; }
  // The loudness a device would give the voice: its volume times the listener's; 0 when gone.
  float loudness(VoiceId voice) const;

 private:
  struct Voice {
    std::shared_ptr<const SoundClip> clip;
    VoiceSettings settings;
    double time = 0;
  };
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  float listenerVolume_ = 1;
};

}  // namespace tf
