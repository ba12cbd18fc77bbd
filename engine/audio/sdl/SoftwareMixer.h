#pragma once
// Mixes every playing voice into interleaved float frames at the device's rate: volume times
// the listener's, pitch by resampling (linear interpolation), looping, hard clip to -1..1.
// The device thread calls mix(); the game thread calls the rest; one lock guards the voices.
// Voice clocks follow what has been mixed, so advance() is not needed.
#include "engine/audio/AudioMixer.h"

#include <map>
#include <mutex>

namespace tf {

class SoftwareMixer final : public AudioMixer {
 public:
  SoftwareMixer(int sampleRate, int channels);

  VoiceId play(std::shared_ptr<const SoundClip> clip, const VoiceSettings& settings, float startTime) override;
  void stop(VoiceId voice) override;
  void change(VoiceId voice, const VoiceSettings& settings) override;
  void seek(VoiceId voice, float seconds) override;
  bool isPlaying(VoiceId voice) const override;
  float time(VoiceId voice) const override;
  void setListenerVolume(float volume) override;
  void advance(float) override {}

  // Device side: overwrites `frames` frames of `channels` samples each.
  void mix(float* out, int frames);

  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::size_t voiceCount() const;

 private:
  struct Voice {
    std::shared_ptr<const SoundClip> clip;
    VoiceSettings settings;
    double position = 0;  // in clip samples
  };
  // Adds one voice into `out`; false once it has ended.
  bool mixVoice(Voice& v, float* out, int frames) const;

  const int sampleRate_, channels_;
  mutable std::mutex mutex_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  float listenerVolume_ = 1;
};

}  // namespace tf
