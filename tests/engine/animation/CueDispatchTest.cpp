/*
 * Runs animation clips through an engine frame and checks which component a clip event reaches.
 * Events name cues, components list theirs in reflect(), and Recorder keeps the calls it receives.
 * A cue that cannot be matched has to surface as an AssetError as well as in the log.
 */
#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/assets/AssetError.h"
#include "engine/log/LogCapture.h"

namespace tf {
namespace {

using Calls = std::vector<std::string>;

class CueDispatch : public AnimatedObject {};

struct Bystander : Component {
  int health = 3;
  void reflect(Reflector& r) override { r.field("note", health); }  // a field of a cue's name is no cue
};

struct Echo : Component {
  std::vector<std::string> heard;
  void note(const std::string& s) { heard.push_back(s); }
  void reflect(Reflector& r) override { r.cue("note", &Echo::note); }
};

// Component order matters here: Bystander comes first, Recorder next and Echo last, so anything in
// echo.heard would mean that a cue went past Recorder.
TEST_F(CueDispatch, ArgumentsArriveIntactAtTheFirstComponentListingTheCue) {
  GameObject& go = engine.scene().createGameObject("Hero");
  go.addComponent<Bystander>();
  recorder = &go.addComponent<Recorder>();
  auto& echo = go.addComponent<Echo>();
  animator = &go.addComponent<Animator>();
  animator->setController(engine.assets().load<AnimatorController>("Animations/Args"));
  engine.frame(0.7f);
  // std::to_string writes six decimals, so the first weigh call is expected as "weigh 2.500000".
  EXPECT_EQ(calls(), (Calls{"mark 7", "weigh " + std::to_string(2.5f), "weigh " + std::to_string(3.0f), "1.5|2|up",
                            "ping", "mark -4"}));
  EXPECT_TRUE(echo.heard.empty());
}

TEST_F(CueDispatch, AnUnknownCueIsALoudErrorNamingCueClipAndObject) {
  log::LogCapture logs;
  animate("Animations/Unknown");
  try {
    engine.frame(0.2f);
    FAIL() << "an unknown cue went by quietly";
  } catch (const AssetError& e) {
    const std::string what = e.what();
    for (const char* part : {"Animations/Unknown", "\"Roar\"", "\"Hero\"", "\"roarLoudly\""})
      EXPECT_NE(what.find(part), std::string::npos) << part << " missing from: " << what;
    EXPECT_TRUE(logs.containsPart("roarLoudly"));
  }
}

}  // namespace
}  // namespace tf
