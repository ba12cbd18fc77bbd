#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/audio/sdl/SoftwareMixer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace tf {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512;  // frames per device callback

std::shared_ptr<const SoundClip> constantClip(float level, int samples, int rate = kRate) {
  auto c = std::make_shared<SoundClip>();
  c->sampleRate = rate;
  c->samples.assign(static_cast<std::size_t>(samples), level);
  return c;
}

// Drives the mixer as the device callback would, one block at a time, until `voice` ends or
// `maxFrames` frames were mixed; returns the interleaved stereo output.
std::vector<float> drive(SoftwareMixer& m, int maxFrames, VoiceId voice = kNoVoice) {
  std::vector<float> out;
  std::vector<float> block(kBlock * 2);
  for (int done = 0; done < maxFrames; done += kBlock) {
    m.mix(block.data(), kBlock);
    out.insert(out.end(), block.begin(), block.end());
    if (voice != kNoVoice && !m.isPlaying(voice)) break;
  }
  return out;
}

// Frames (of a stereo buffer) whose left sample is not silent.
int soundingFrames(const std::vector<float>& stereo) {
  int n = 0;
  for (std::size_t i = 0; i < stereo.size(); i += 2) n += std::abs(stereo[i]) > 1e-6f;
  return n;
}

}  // namespace

TEST(SoftwareMixer, SourcesAddUpScaledByVolumeAndListener) {
  struct Case {
    const char* what;
    float a, volumeA, b, volumeB, listener, expected;
  } cases[] = {
      {"two sources add", 0.2f, 1, 0.3f, 1, 1, 0.5f},
      {"opposite levels cancel", 0.4f, 1, -0.4f, 1, 1, 0},
      {"volume scales one source", 0.2f, 0.5f, 0.3f, 1, 1, 0.4f},
      {"listener scales the mix", 0.2f, 1, 0.3f, 1, 0.5f, 0.25f},
      {"volume 0 is silent", 0.2f, 0, 0.3f, 0, 1, 0},
      {"listener 0 is silent", 0.2f, 1, 0.3f, 1, 0, 0},
      {"the sum is clipped", 0.8f, 1, 0.7f, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoftwareMixer m(kRate, 2);
    m.setListenerVolume(c.listener);
    m.play(constantClip(c.a, kRate), {c.volumeA, 1, false}, 0);
    m.play(constantClip(c.b, kRate), {c.volumeB, 1, false}, 0);
    const std::vector<float> out = drive(m, kBlock * 4);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], c.expected, 1e-5f) << "sample " << i;
  }
}

TEST(SoftwareMixer, ManySourcesAtOnce) {
  SoftwareMixer m(kRate, 2);
  for (int i = 0; i < 40; ++i) m.play(constantClip(0.01f, kRate), {1, 1, false}, 0);
  EXPECT_EQ(m.voiceCount(), 40u);
  const std::vector<float> out = drive(m, kBlock);
  EXPECT_NEAR(out[0], 0.40f, 1e-4f);
  EXPECT_NEAR(out.back(), 0.40f, 1e-4f);
}

TEST(SoftwareMixer, PlayingTimeFollowsPitchAndClipRate) {
  struct Case {
    float pitch;
    int clipRate;
    int expectedFrames;  // output frames at 48 kHz for a clip of 0.1 s
  } cases[] = {
      {1, kRate, 4800}, {2, kRate, 2400}, {0.5f, kRate, 9600}, {1, kRate / 2, 4800}, {2, kRate / 2, 2400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", clip at " << c.clipRate << " Hz");
    SoftwareMixer m(kRate, 2);
    const VoiceId v = m.play(constantClip(0.5f, c.clipRate / 10, c.clipRate), {1, c.pitch, false}, 0);
    const std::vector<float> out = drive(m, kRate, v);
    EXPECT_FALSE(m.isPlaying(v));
    // The last frame may fade toward silence by interpolation; allow it.
    EXPECT_NEAR(soundingFrames(out), c.expectedFrames, 1);
    // It ended in the block that mixed its last sample, not later.
    EXPECT_EQ(out.size() / 2, static_cast<std::size_t>((c.expectedFrames + kBlock - 1) / kBlock * kBlock));
  }
}

TEST(SoftwareMixer, ResamplingInterpolatesBetweenSamples) {
  // A ramp played at half speed passes through the midpoints of its samples.
  auto ramp = std::make_shared<SoundClip>();
  ramp->sampleRate = kRate;
  ramp->samples = {0.0f, 0.2f, 0.4f, 0.6f};
  SoftwareMixer m(kRate, 1);
  m.play(ramp, {1, 0.5f, false}, 0);
  std::vector<float> out(8);
  m.mix(out.data(), 8);
  const float expected[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << "frame " << i;
}

TEST(SoftwareMixer, LoopingVoiceRunsOnUntilStopped) {
  SoftwareMixer m(kRate, 2);
  const VoiceId v = m.play(constantClip(0.25f, 1000), {1, 1, true}, 0);
  const std::vector<float> out = drive(m, 10 * kBlock);
  EXPECT_TRUE(m.isPlaying(v));
  EXPECT_EQ(soundingFrames(out), 10 * kBlock);
  EXPECT_NEAR(m.time(v), static_cast<float>((10 * kBlock) % 1000) / kRate, 1e-6f);
  m.stop(v);
  EXPECT_FALSE(m.isPlaying(v));
  EXPECT_EQ(soundingFrames(drive(m, kBlock)), 0);
}

TEST(SoftwareMixer, ChangesApplyToAPlayingVoice) {
  SoftwareMixer m(kRate, 2);
  const VoiceId v = m.play(constantClip(0.5f, kRate), {1, 1, false}, 0);
  drive(m, kBlock);
  m.change(v, {0, 1, false});
  EXPECT_EQ(soundingFrames(drive(m, kBlock)), 0);
  EXPECT_TRUE(m.isPlaying(v)) << "a silent voice keeps its clock";
  m.seek(v, 0.5f);
  EXPECT_NEAR(m.time(v), 0.5f, 1e-6f);
  m.change(v, {1, 1, false});
  const std::vector<float> out = drive(m, kRate, v);
  EXPECT_NEAR(soundingFrames(out), kRate / 2, 1);
}

TEST(SdlAudioDevice, DummyDriverPullsFramesFromTheMixer) {
  ASSERT_EQ(SDL_setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  auto device = SdlAudioDevice::open();
  ASSERT_TRUE(device) << SDL_GetError();
  SoftwareMixer& m = *device->mixer();
  EXPECT_GT(m.sampleRate(), 0);
  // A tenth of a second of sound ends once the device thread has consumed it; a stuck
  // callback would leave it playing.
  const VoiceId v = m.play(constantClip(0.1f, m.sampleRate() / 10, m.sampleRate()), {1, 1, false}, 0);
  for (int i = 0; i < 500 && m.isPlaying(v); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(m.isPlaying(v));
}

}  // namespace tf
