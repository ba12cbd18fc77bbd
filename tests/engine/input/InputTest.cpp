/*
 * Plays touch timelines from fixture files through an engine and checks what Input reports in each
 * frame. The usual path is to register the input module, load an InputTimeline through the assets,
 * wrap it in a ScriptedInputSource, attach that to Input, then run frames. Other tests hand broken
 * text to the parser or broken files to the two ways of loading, and the last one checks the
 * conversion between pixels and viewport.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/NullInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

EngineConfig fixtures() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/input";
  c.seed = 1;
  return c;
}

// "finger:phase" for every touch of the current frame, in report order.
std::string phases(const Input& in) {
  // Stays empty when there are no touches, which is how the tests spell a frame without fingers.
  std::string s;
  for (const Touch& t : in.touches()) {
    if (!s.empty()) s += " ";
    s += std::to_string(t.fingerId) + ":" + std::string(touchPhaseName(t.phase));
  }
  return s;
}

// Call it before the first frame when a test counts frames from the timeline's start.
void play(Engine& e, const std::string& timeline) {
  registerInputModule(e);
  Input::of(e).setSource(std::make_shared<ScriptedInputSource>(e.assets().load<InputTimeline>(timeline)));
}

}  // namespace

TEST(InputTimelines, PhasesFrameByFrame) {
  Engine e(fixtures());
  registerInputModule(e);
  // Kept in a variable, unlike in play, so that finished() can be asked between frames.
  auto timeline = std::make_shared<ScriptedInputSource>(e.assets().load<InputTimeline>("Timelines/TwoFingers"));
  Input& in = Input::of(e);
  in.setSource(timeline);
  // An event shows in the first frame that ends at or after its time: the move at 0.04 misses the
  // frame ending at 0.033 and appears in the one ending at 0.050.
  const std::vector<std::string> expected{
      "0:began",                    // 0.017
      "0:stationary",               // 0.033
      "0:moved",                    // 0.050: the move at 0.04
      "0:stationary 1:began",       // 0.067
      "0:stationary 1:stationary",  // 0.083
      "0:ended 1:stationary",       // 0.100
      "1:cancelled",                // 0.117
      "",
  };
  for (std::size_t f = 0; f < expected.size(); ++f) {
    // Asked before the frame runs, so it turns true only after frame 7 has handed over the last
    // event, the cancel.
    EXPECT_EQ(timeline->finished(), f >= 7) << "frame " << f + 1;
    e.frame();
    EXPECT_EQ(phases(in), expected[f]) << "frame " << f + 1;
    if (f == 2) {
      EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{50, 0}));
      EXPECT_EQ(in.getTouch(0).position, (Vec2{150, 100}));
    }
    if (f == 5) {
      // findTouch looks up a finger id, while getTouch takes a place in the frame's list. An ended
      // touch can still bring a last move, here from 150 to 160.
      EXPECT_EQ(in.findTouch(0)->position, (Vec2{160, 100}));
      EXPECT_EQ(in.findTouch(0)->deltaPosition, (Vec2{10, 0}));
      EXPECT_EQ(in.findTouch(1)->position, (Vec2{700, 500}));  // stationary keeps its place
    }
  }
  EXPECT_EQ(in.screenSize(), (Vec2{800, 600}));
  EXPECT_TRUE(timeline->finished());
}

TEST(InputTimelines, ATapInsideOneFrameStillBeginsAndEnds) {
  Engine e(fixtures());
  play(e, "Timelines/QuickTap");
  Input& in = Input::of(e);
  e.frame();
  // A touch has one phase per frame, so the end waits for the next frame rather than hiding the
  // begin.
  EXPECT_EQ(phases(in), "3:began");
  e.frame();
  EXPECT_EQ(phases(in), "3:ended");
  EXPECT_FLOAT_EQ(in.getTouch(0).deltaTime, 1.0f / 60);
  e.frame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.screenSize(), Input::kDefaultScreen);  // the timeline names no screen
}

TEST(InputTimelines, TimesCountFromWhenTheSourceWasAttached) {
  Engine e(fixtures());
  registerInputModule(e);
  // Half a second is longer than the whole timeline, so times counted from the engine's start
  // would have skipped past the first begin.
  e.runFrames(30);
  Input::of(e).setSource(std::make_shared<ScriptedInputSource>(e.assets().load<InputTimeline>("Timelines/TwoFingers")));
  e.frame();
  EXPECT_EQ(phases(Input::of(e)), "0:began");
}

TEST(InputTimelines, SwitchingSourcesCancelsFingersStillDown) {
  Engine e(fixtures());
  play(e, "Timelines/TwoFingers");
  // Leaves finger 0 down, with the move and the second finger still to come.
  e.runFrames(2);
  Input::of(e).setSource(std::make_shared<NullInputSource>(Vec2{640, 480}));
  e.frame();
  // The new source has no fingers, yet the old one is closed with a cancel before it disappears,
  // so code following the touch sees it finish.
  EXPECT_EQ(phases(Input::of(e)), "0:cancelled");
  EXPECT_EQ(Input::of(e).screenSize(), (Vec2{640, 480}));
  e.frame();
  EXPECT_EQ(Input::of(e).touchCount(), 0);
}

// Events are counted from zero in the messages: a time that falls from 0.5 to 0.2 is reported at
// event 1, the later of the two.
TEST(InputTimelines, BrokenTimelinesSayWhatIsWrong) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{", "malformed JSON"},
      {R"({"evnts": []})", "unknown key \"evnts\""},
      {R"({"events": [{"time": 0, "finger": 0, "phase": "tap", "position": [1, 1]}]})",
       "event 0: unknown phase \"tap\""},
      {R"({"events": [{"time": 0, "finger": 2, "phase": "moved", "position": [1, 1]}]})",
       "event 0: finger 2 is moved without having begun"},
      {R"({"events": [{"time": 0, "finger": 0, "phase": "began"}]})", "event 0: a began event needs a \"position\""},
      {R"({"events": [{"time": 0, "finger": 0, "phase": "began", "positon": [1, 1]}]})",
       "event 0: unknown key \"positon\""},
      {R"({"events": [{"time": 0.5, "finger": 0, "phase": "began", "position": [1, 1]},
                      {"time": 0.2, "finger": 0, "phase": "ended"}]})",
       "event 1: time goes backwards"},
      {R"({"events": [{"time": 0, "finger": 0, "phase": "began", "position": [1, 1]},
                      {"time": 0, "finger": 0, "phase": "began", "position": [1, 1]}]})",
       "event 1: finger 0 begins again"},
      {R"({"events": [{"time": 0, "finger": -1, "phase": "began", "position": [1, 1]}]})", "event 0: \"finger\""},
      {R"({"events": [{"time": 0, "finger": 0, "phase": "began", "position": [1]}]})", "expected [x, y]"},
      {R"({"screen": [0, 100], "events": []})", "\"screen\" must be at least one pixel"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputTimeline::parse(c.text, error)) << c.text;
    // Only a part of the message is compared, so the words around it are free to change.
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
  }
}

TEST(InputTimelines, BrokenFilesNameTheFile) {
  Engine e(fixtures());
  registerInputModule(e);
  try {
    // Loading through the assets throws, and the error carries both the asset's path and the
    // parser's reason.
    e.assets().load<InputTimeline>("Timelines/Broken");
    ADD_FAILURE() << "a broken timeline loaded";
  } catch (const AssetError& err) {
    const std::string what = err.what();
    EXPECT_NE(what.find("Timelines/Broken"), std::string::npos) << what;
    EXPECT_NE(what.find("without having begun"), std::string::npos) << what;
  }

  // readFile returns nothing and logs instead of throwing, so the capture has to exist before the
  // calls.
  log::LogCapture capture;
  EXPECT_FALSE(InputTimeline::readFile(std::string(TF_FIXTURE_DIR) + "/input/Timelines/Broken.timeline"));
  EXPECT_FALSE(InputTimeline::readFile(std::string(TF_FIXTURE_DIR) + "/input/Timelines/Nowhere.timeline"));
  EXPECT_TRUE(capture.containsPart("Broken.timeline: event 0"));
  EXPECT_TRUE(capture.containsPart("Nowhere.timeline: cannot be read"));
  // A good file in the same folder shows that the failures above do not come from a wrong path.
  EXPECT_TRUE(InputTimeline::readFile(std::string(TF_FIXTURE_DIR) + "/input/Timelines/QuickTap.timeline"));
}

TEST(InputScreen, ViewportHelpersUseTheScreenSize) {
  Engine e;
  Input& in = Input::of(e);
  in.setScreenSize({800, 600});
  // 400 / 800 = 0.5 and 150 / 600 = 0.25; toPixels multiplies by the same size.
  EXPECT_EQ(in.toViewport({400, 150}), (Vec2{0.5f, 0.25f}));
  EXPECT_EQ(in.toPixels({0.25f, 1}), (Vec2{200, 600}));
  in.setScreenSize({0, 600});  // refused: a screen has pixels
  // The former size stays in force, so the viewport conversion has no zero width to divide by.
  EXPECT_EQ(in.screenSize(), (Vec2{800, 600}));
}

}  // namespace tf
