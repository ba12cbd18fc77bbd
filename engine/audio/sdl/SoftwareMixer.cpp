/*
 * Keeps a table of playing voices and sums them into the device's buffer. The control methods and
 * mix share that table under one mutex, so a change takes effect between two mixes and never in
 * the middle of one. A voice's position counts clip samples and moves as frames are mixed; voices
 * that run out are removed there, which is what turns isPlaying false.
 */
#include "engine/audio/sdl/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace tf {

// The fallbacks keep both values above zero, since the rate and the channel count are used as
// divisors.
SoftwareMixer::SoftwareMixer(int sampleRate, int channels)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000), channels_(channels > 0 ? channels : 1) {}

VoiceId SoftwareMixer::play(std::shared_ptr<const SoundClip> clip, const VoiceSettings& settings, float startTime) {
  // Stored voices therefore have a clip with a positive rate, which seek, time and mixVoice rely
  // on.
  if (!clip || clip->sampleRate <= 0) return kNoVoice;
  const double start = std::max(0.0f, startTime) * static_cast<double>(clip->sampleRate);
  std::lock_guard lock(mutex_);
  const VoiceId id = next_++;
  voices_[id] = Voice{std::move(clip), settings, start};
  return id;
}

void SoftwareMixer::stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  voices_.erase(voice);
}

void SoftwareMixer::change(VoiceId voice, const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void SoftwareMixer::seek(VoiceId voice, float seconds) {
  std::lock_guard lock(mutex_);
  if (auto it = voices_.find(voice); it != voices_.end())
    it->second.position = std::max(0.0f, seconds) * static_cast<double>(it->second.clip->sampleRate);
}

bool SoftwareMixer::isPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return voices_.count(voice) > 0;
}

float SoftwareMixer::time(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : static_cast<float>(it->second.position / it->second.clip->sampleRate);
}

void SoftwareMixer::setListenerVolume(float volume) {
  std::lock_guard lock(mutex_);
  listenerVolume_ = volume;
}

std::size_t SoftwareMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void SoftwareMixer::mix(float* out, int frames) {
  // Voices add to the buffer, so it must start at silence.
  std::fill(out, out + static_cast<std::size_t>(frames) * channels_, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (mixVoice(it->second, out, frames))
      ++it;
    else
      it = voices_.erase(it);
  }
  // Clipping waits until all voices are in, so opposite peaks can still cancel.
  for (float* s = out; s != out + static_cast<std::size_t>(frames) * channels_; ++s) *s = std::clamp(*s, -1.0f, 1.0f);
}

bool SoftwareMixer::mixVoice(Voice& v, float* out, int frames) const {
  const std::vector<float>& s = v.clip->samples;
  const double n = static_cast<double>(s.size());
  // Drops an empty clip even when looping; the wrap below would otherwise take fmod by 0.
  if (s.empty()) return false;
  // A voice at pitch 0 holds its place and is silent, as the silent mixer's clock holds.
  if (v.settings.pitch <= 0) return true;
  // Clip samples per output frame: a 22050 Hz clip at pitch 2 on a 48000 Hz device steps about
  // 0.92.
  const double step = v.settings.pitch * v.clip->sampleRate / static_cast<double>(sampleRate_);
  const float gain = v.settings.volume * listenerVolume_;
  for (int f = 0; f < frames; ++f) {
    if (v.position >= n) {
      if (!v.settings.loop) return false;
      // Keeps the overshoot so the loop stays in time: position 100.4 in a 100-sample clip becomes
      // 0.4.
      v.position = std::fmod(v.position, n);
    }
    const auto i = static_cast<std::size_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(i));
    // After the last sample a loop blends into its first one, and a single shot blends toward
    // silence.
    const float next = i + 1 < s.size() ? s[i + 1] : (v.settings.loop ? s[0] : 0.0f);
    const float sample = (s[i] + (next - s[i]) * frac) * gain;
    for (int c = 0; c < channels_; ++c) out[static_cast<std::size_t>(f) * channels_ + c] += sample;
    v.position += step;
  }
  // Reports the end in the same mix that reaches it, not one buffer later.
  return v.settings.loop || v.position < n;
}

}  // namespace tf
