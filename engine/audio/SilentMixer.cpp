/*
 * Keeps the clocks of playing clips without making sound. Each voice is an entry in a map; advance
 * moves its time and erases it at the end, after which lookups treat the id as unknown and return
 * 0 or do nothing.
 */
#include "engine/audio/SilentMixer.h"

#include <cmath>

namespace tf {
namespace {
// Frame steps are floats: a clip of exactly 30 frames must end on the 30th, not the 31st.
constexpr double kTolerance = 1e-6;
}  // namespace

VoiceId SilentMixer::play(std::shared_ptr<const SoundClip> clip, const VoiceSettings& settings, float startTime) {
  if (!clip) return kNoVoice;
  const VoiceId id = next_++;
  voices_[id] = Voice{std::move(clip), settings, startTime};
  return id;
}

void SilentMixer::change(VoiceId voice, const VoiceSettings& settings) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

// Negative times become 0. A time past the end is kept until the next advance, which ends or wraps
// the voice.
void SilentMixer::seek(VoiceId voice, float seconds) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.time = seconds < 0 ? 0 : seconds;
}

float SilentMixer::time(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : static_cast<float>(it->second.time);
}

float SilentMixer::loudness(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.settings.volume * listenerVolume_;
}

void SilentMixer::advance(float seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const double length = v.clip->length();
    // A pitch of 0 or less holds the clock still.
    v.time += static_cast<double>(seconds) * (v.settings.pitch > 0 ? v.settings.pitch : 0);
    if (v.time + kTolerance >= length) {
      // An empty clip ends even when looping, since fmod by 0 gives no usable time.
      if (!v.settings.loop || length <= 0) {
        it = voices_.erase(it);
        continue;
      }
      // Keeps the overshoot so loops stay in step: a 2 s clip at 1.9 s advanced by 0.2 s continues
      // at 0.1 s.
      v.time = std::fmod(v.time, length);
    }
    ++it;
  }
}

}  // namespace tf
