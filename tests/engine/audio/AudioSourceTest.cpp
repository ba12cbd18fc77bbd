/*
 * Plays clips through AudioSource on a SilentMixer, which makes no sound but keeps the clock of
 * each voice, so the tests can tell when a sound would end. Time advances only as frames are run,
 * and expected values are therefore frame counts or clip seconds at 60 frames a second. Later
 * tests cover one-shots, volume, swapping the mixer and a source loaded from a prefab.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentMixer.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Half a second of silence: the timing tests need a length, not a sound.
std::shared_ptr<const SoundClip> halfSecond() {
  auto c = std::make_shared<SoundClip>();
  // 11025 samples at 22050 a second make 0.5 s.
  c->sampleRate = 22050;
  c->samples.assign(11025, 0.0f);
  return c;
}

AudioSource& makeSource(Engine& e) {
  registerAudioModule(e);
  auto& s = e.scene().createGameObject("Speaker").addComponent<AudioSource>();
  s.setClip(halfSecond());
  return s;
}

// Returns 0 if the source is already silent, and limit if it is still playing after that many
// frames, which is how looping clips show up.
int framesUntilSilent(Engine& e, const AudioSource& s, int limit) {
  int n = 0;
  while (s.isPlaying() && n < limit) {
    e.frame();
    ++n;
  }
  return n;
}

}  // namespace

TEST(SilentMixer, IsPlayingEndsWhenTheClipWould) {
  struct Case {
    float pitch;
    bool loop;
    // The count is 0.5 s * 60 / pitch: pitch 1.5 gives 20 frames.
    int frames;  // at 60 frames a second; 600 means it never ended
  } cases[] = {{1, false, 30}, {2, false, 15}, {0.5f, false, 60}, {1.5f, false, 20}, {1, true, 600}, {2, true, 600}};
  for (const Case& c : cases) {
    Engine e;
    AudioSource& s = makeSource(e);
    e.frame();
    s.setPitch(c.pitch);
    s.setLoop(c.loop);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(framesUntilSilent(e, s, 600), c.frames) << "pitch " << c.pitch << (c.loop ? " looping" : "");
    if (c.loop) {
      EXPECT_GE(s.time(), 0.0f);
      EXPECT_LT(s.time(), 0.5f);  // wrapped, not run past the end
    }
  }
}

TEST(SilentMixer, ClockRunsOnRealTimeAndRestartsOnPlay) {
  Engine e;
  AudioSource& s = makeSource(e);
  s.play();
  e.time().setTimeScale(0);  // a paused game still hears its sounds end
  e.runFrames(12);
  EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
  s.setPitch(3);  // a change while playing speeds up the rest
  // Five frames are 1/12 s of real time, which at pitch 3 moves the clip on by 0.25 s.
  e.runFrames(5);
  EXPECT_NEAR(s.time(), 0.2f + 0.25f, 1e-4f);
  s.play();
  EXPECT_EQ(s.time(), 0);
  s.setTime(0.4f);
  // The pitch outlives play(), so each frame covers 3/60 = 0.05 s of the clip and 0.1 s lasts two
  // frames.
  EXPECT_EQ(framesUntilSilent(e, s, 100), 2);  // 0.1 s left at pitch 3
  s.play();
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
}

TEST(SilentMixer, OneShotsPlayBesideTheClipAndStopWithTheSource) {
  Engine e;
  AudioSource& s = makeSource(e);
  // The cast is unchecked, so this test depends on the audio module starting out with a
  // SilentMixer.
  auto& mixer = static_cast<SilentMixer&>(AudioSystem::of(e).mixer());
  AudioSystem::of(e).setListenerVolume(0.5f);
  s.setVolume(0.8f);
  s.playOneShot(halfSecond(), 0.5f);
  s.playOneShot(halfSecond());
  EXPECT_FALSE(s.isPlaying());  // one-shots are not the source's clip
  EXPECT_EQ(mixer.voiceCount(), 2u);
  s.play();
  // Voices are numbered from 1 in the order they started: the one-shots are 1 and 2, the clip is
  // 3. Source volume and listener volume multiply to 0.4, and the first one-shot's own scale of
  // 0.5 halves that to 0.2.
  EXPECT_FLOAT_EQ(mixer.loudness(3), 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(mixer.loudness(1), 0.8f * 0.5f * 0.5f);
  s.stop();
  EXPECT_EQ(mixer.voiceCount(), 0u);

  s.playOneShot(halfSecond());
  s.gameObject().setActive(false);  // a switched-off source falls silent
  EXPECT_EQ(mixer.voiceCount(), 0u);
  // Listener volume is capped at 1.
  AudioSystem::of(e).setListenerVolume(3);
  EXPECT_EQ(AudioSystem::of(e).listenerVolume(), 1);
}

TEST(SilentMixer, ANewMixerEndsTheOldVoices) {
  Engine e;
  AudioSource& s = makeSource(e);
  s.play();
  auto fresh = std::make_shared<SilentMixer>();
  AudioSystem::of(e).setMixer(fresh);
  // The source's voice belonged to the replaced mixer and does not carry over; it takes a new
  // play() to be heard on the fresh one.
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(fresh->voiceCount(), 1u);
}

TEST(AudioSources, FromAPrefabPlayOnAwake) {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/audio";
  Engine e(c);
  registerAudioModule(e);
  GameObject& go = e.assets().load<Prefab>("Prefabs/Ambience")->instantiate(e.scene());
  auto* s = go.getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->volume(), 0.3f);
  EXPECT_EQ(s->clip(), e.assets().load<SoundClip>("Sounds/Beep"));
  // 100 frames are about 1.67 s, several times the length of the beep.
  e.runFrames(100);  // looping
  EXPECT_TRUE(s->isPlaying());
}

}  // namespace tf
