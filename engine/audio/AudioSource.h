#pragma once
// A channel that plays one clip at a time, plus any number of one-shots. Playback state lives
// in the engine's mixer; the source remembers which voice is its own.
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace tf {

class AudioSource : public Component {
 public:
  const std::shared_ptr<const SoundClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<const SoundClip> clip);  // stops what was playing
  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float p);
  bool loop() const { return loop_; }
  void setLoop(bool on);
  bool playOnAwake() const { return playOnAwake_; }

  void play();             // from the start, replacing what this source was playing
  void stop();             // the clip and the one-shots
  bool isPlaying() const;  // the clip, not the one-shots
  float time() const;
  void setTime(float seconds);
  void playOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale = 1);

  void reflect(Reflector& r) override;
  void onEnable() override;
  void onDisable() override;

 private:
  AudioMixer* mixerOfMyVoices() const;  // null once the engine's mixer was replaced
  VoiceSettings settings() const { return {volume_, pitch_, loop_}; }

  std::shared_ptr<const SoundClip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, playOnAwake_ = false;
  VoiceId voice_ = kNoVoice;
  std::vector<VoiceId> oneShots_;
  int generation_ = -1;
};

}  // namespace tf
