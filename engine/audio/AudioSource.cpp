/*
 * Plays a clip and one-shots through the engine's current mixer, holding only voice ids. Ids mean
 * something only to the mixer that issued them, so the source also notes the mixer generation when
 * it starts a sound. Calls that touch running voices go through mixerOfMyVoices, which gives null
 * after the mixer was replaced, and they then skip the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"

#include <algorithm>

namespace tf {

// These names are the keys in a prefab's "fields"; renaming one makes existing prefabs fail to
// load, as unknown keys are errors there.
void AudioSource::reflect(Reflector& r) {
  r.field("clip", clip_);
  r.field("volume", volume_);
  r.field("pitch", pitch_);
  r.field("loop", loop_);
  r.field("playOnAwake", playOnAwake_);
}

// The generation starts at -1 here and at 0 in AudioSystem, so a source that has played nothing
// gets null. After a setMixer call moves the system from 0 to 1, a source that played under 0 gets
// null too.
AudioMixer* AudioSource::mixerOfMyVoices() const {
  AudioSystem& audio = AudioSystem::of(engine());
  return audio.mixerGeneration() == generation_ ? &audio.mixer() : nullptr;
}

// Setting the same clip again leaves it playing. A different clip stops the old voice but does not
// start by itself.
void AudioSource::setClip(std::shared_ptr<const SoundClip> clip) {
  if (clip == clip_) return;
  if (AudioMixer* m = mixerOfMyVoices()) m->stop(voice_);
  voice_ = kNoVoice;
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float v) {
  volume_ = mathf::clamp01(v);
  // Reaches the clip's voice only; one-shots keep the volume and pitch they started with.
  if (AudioMixer* m = mixerOfMyVoices()) m->change(voice_, settings());
}

void AudioSource::setPitch(float p) {
  pitch_ = p;
  if (AudioMixer* m = mixerOfMyVoices()) m->change(voice_, settings());
}

void AudioSource::setLoop(bool on) {
  loop_ = on;
  if (AudioMixer* m = mixerOfMyVoices()) m->change(voice_, settings());
}

void AudioSource::play() {
  AudioSystem& audio = AudioSystem::of(engine());
  if (AudioMixer* m = mixerOfMyVoices()) m->stop(voice_);
  generation_ = audio.mixerGeneration();
  // Without a clip, the old sound is still stopped and nothing new starts.
  voice_ = clip_ ? audio.mixer().play(clip_, settings(), 0) : kNoVoice;
}

void AudioSource::stop() {
  if (AudioMixer* m = mixerOfMyVoices()) {
    m->stop(voice_);
    for (VoiceId v : oneShots_) m->stop(v);
  }
  voice_ = kNoVoice;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const AudioMixer* m = mixerOfMyVoices();
  return m && voice_ != kNoVoice && m->isPlaying(voice_);
}

float AudioSource::time() const {
  const AudioMixer* m = mixerOfMyVoices();
  return m ? m->time(voice_) : 0.0f;
}

void AudioSource::setTime(float seconds) {
  if (AudioMixer* m = mixerOfMyVoices()) m->seek(voice_, seconds);
}

void AudioSource::playOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale) {
  if (!clip) return;
  AudioSystem& audio = AudioSystem::of(engine());
  AudioMixer* m = mixerOfMyVoices();
  // The remembered ids came from a replaced mixer, or there are none yet. They are dropped before
  // the new generation is taken over, because the new mixer may issue the same numbers for other
  // sounds.
  if (!m) {
    generation_ = audio.mixerGeneration();
    voice_ = kNoVoice;
    oneShots_.clear();
    m = &audio.mixer();
  }
  // Finished one-shots are cleared out on each call, which keeps the list from growing without
  // end.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [m](VoiceId v) { return !m->isPlaying(v); }),
                  oneShots_.end());
  // The source's volume is multiplied in: 0.5 with a scale of 0.5 plays at 0.25. One-shots do not
  // loop, even if the source does.
  oneShots_.push_back(m->play(std::move(clip), {volume_ * volumeScale, pitch_, false}, 0));
}

// Runs on each enable, so switching the source off and on starts the clip again from the
// beginning.
void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace tf
