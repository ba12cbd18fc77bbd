/*
 * Checks that animator controller JSON is either turned into a linked controller or refused with
 * an error naming both the file and the fault. Broken texts are mostly assembled from a small
 * valid base with one piece swapped, then parsed directly, without an engine. A separate test
 * parses the unbroken base, which shows that the faults come from the swapped pieces. The last
 * test takes the route through the engine's assets, where a failure must also reach the log.
 */
#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/AssetError.h"
#include "engine/log/LogCapture.h"

namespace tf {
namespace {

// Gives the parser's message, or an empty text when parsing succeeds. Any exception other than
// AssetError passes through and fails the calling test.
std::string errorOf(const std::string& text) {
  try {
    AnimatorControllerLoader::parse(text, "Animations/Bad");
  } catch (const AssetError& e) {
    return e.what();
  }
  return "";
}

// A valid controller with one part replaced, so each case shows exactly one fault.
std::string with(const std::string& parameters, const std::string& clips, const std::string& states,
                 const std::string& transitions) {
  // Each argument is the inside of a JSON array, without its brackets: several elements need their
  // own commas, and an empty text gives an empty list.
  return R"({"parameters": [)" + parameters + R"(], "clips": [)" + clips + R"(], "states": [)" + states +
         R"(], "transitions": [)" + transitions + "]}";
}
// One parameter of each type, so a condition case can pick the type its operator does not suit.
// The order counts too: the valid-base test expects the trigger at index 3.
const std::string kParams = R"({"name": "On", "type": "bool"}, {"name": "N", "type": "int"},
                               {"name": "F", "type": "float"}, {"name": "T", "type": "trigger"})";
const std::string kClips = R"({"name": "A", "length": 1})";
// S comes before R, which makes them states 0 and 1 in the parsed controller.
const std::string kStates = R"({"name": "S", "clip": "A"}, {"name": "R", "clip": "A"})";
// An exit time alone is enough for a transition; no conditions are needed.
const std::string kGo = R"({"from": "S", "to": "R", "exitTime": 1})";

TEST(ControllerLoader, BrokenFilesNameTheFileAndTheFault) {
  // Some rows also pin the order of checks: the text with "exitime" has an empty state list as
  // well, yet the unknown key must be what is reported. The condition rows fix which operators
  // suit which type: "equals" is refused for floats and triggers, "greater" for bools, and an int
  // condition takes exactly one operator.
  const struct {
    std::string text;
    // A fragment of the expected message, so the wording around it may change freely.
    std::string fault;
  } cases[] = {
      {"{", "malformed JSON"},
      {"[]", "the file must be a JSON object"},
      {R"({"states": []})", "the file has no states"},
      {R"({"clips": [], "states": [], "exitime": 1})", "unknown key \"exitime\""},
      {with(R"({"name": "On", "type": "string"})", kClips, kStates, ""), "type must be bool, int, float or trigger"},
      {with(R"({"name": "On", "type": "bool", "default": 1})", kClips, kStates, ""), "must be true or false"},
      {with(R"({"name": "N", "type": "int", "default": 1.5})", kClips, kStates, ""), "must be an integer"},
      {with(R"({"name": "On", "type": "bool"}, {"name": "On", "type": "int"})", kClips, kStates, ""),
       "two parameters named \"On\""},
      {with(kParams, R"({"name": "A", "length": 0})", kStates, ""), "length must be above 0"},
      {with(kParams, R"({"name": "A"})", kStates, ""), "clip \"A\" has no length"},
      {with(kParams, R"({"name": "A", "length": 1, "loop": 1})", kStates, ""), "loop must be true or false"},
      {with(kParams, R"({"name": "A", "length": 1, "events": [{"time": 1.5, "cue": "x"}]})", kStates, ""),
       "outside the clip"},
      {with(kParams, R"({"name": "A", "length": 1, "events": [{"time": 0.5}]})", kStates, ""),
       "needs \"time\" and \"cue\""},
      {with(kParams, R"({"name": "A", "length": 1, "events": [{"time": 0.5, "cue": "x", "arg": true}]})", kStates, ""),
       "arg must be an int, a float or a text"},
      {with(kParams, R"({"name": "A", "length": 1, "bones": [{"path": "B", "rotation": [[0.5, 1], [0.2, 2]]}]})",
            kStates, ""),
       "bone \"B\", rotation: keys out of time order"},
      {with(kParams, R"({"name": "A", "length": 1, "bones": [{"path": "B", "rotation": [[0, 1, 2]]}]})", kStates, ""),
       "a key must be [time, degrees]"},
      {with(kParams, R"({"name": "A", "length": 1, "bones": [{"path": "B", "position": [[0, "x", 2]]}]})", kStates, ""),
       "must be a number"},
      {with(kParams, kClips, R"({"name": "S", "clip": "B"})", ""), "state \"S\": clip \"B\" is not a clip"},
      {with(kParams, kClips, R"({"name": "S", "clip": "A", "speed": -1})", ""), "speed must not be negative"},
      {with(kParams, kClips, R"({"name": "S", "clip": "A"}, {"name": "S", "clip": "A"})", ""),
       "two states named \"S\""},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "Q", "exitTime": 1})"), "\"Q\" is not a state"},
      {with(kParams, kClips, kStates, R"({"from": "Q", "to": "S", "exitTime": 1})"), "\"Q\" is not a state"},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "R"})"), "neither conditions nor an exit time"},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "R", "exitTime": -1})"), "exitTime must not be negative"},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "R", "conditions": [{"param": "X", "equals": 1}]})"),
       "\"X\" is not a parameter"},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "R", "conditions": [{"param": "F", "equals": 1}]})"),
       "\"equals\" does not apply"},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "R", "conditions": [{"param": "On", "greater": 1}]})"),
       "\"greater\" does not apply"},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "R", "conditions": [{"param": "T", "equals": true}]})"),
       "\"equals\" does not apply"},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "R", "conditions": [{"param": "N"}]})"),
       "an operator is needed"},
      {with(kParams, kClips, kStates,
            R"({"from": "S", "to": "R", "conditions": [{"param": "N", "less": 1, "greater": 0}]})"),
       "more than one operator"},
      {with(kParams, kClips, kStates, R"({"from": "S", "to": "R", "conditions": [{"param": "On", "equals": 1}]})"),
       "must be true or false"},
      {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "S", "clip": "A"}], "defaultState": "Z"})",
       "defaultState \"Z\" is not a state"},
  };
  for (const auto& c : cases) {
    const std::string error = errorOf(c.text);
    // This also catches a broken text that parses without complaint: errorOf then returns an empty
    // text, in which the prefix cannot be found.
    EXPECT_NE(error.find("animator controller \"Animations/Bad\": "), std::string::npos) << c.text << "\n" << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << "\ngave: " << error;
  }
}

// Guards the table above: if a shared piece were itself faulty, cases could fail for a reason
// other than the one they name.
TEST(ControllerLoader, TheValidBaseOfTheFaultCasesLoads) {
  const AnimatorController c = AnimatorControllerLoader::parse(with(kParams, kClips, kStates, kGo), "Animations/Good");
  // The size checks are ASSERTs because the lines below index into these vectors.
  ASSERT_EQ(c.states.size(), 2u);
  ASSERT_EQ(c.states[0].transitions.size(), 1u);
  // Transitions are stored with the state they leave, and the target name is resolved to an index:
  // "R" is the second state, hence 1.
  EXPECT_EQ(c.states[0].transitions[0].to, 1);
  // The text names no defaultState, so the first state is taken.
  EXPECT_EQ(c.defaultState, 0);
  EXPECT_EQ(c.parameters[3].type, ParameterType::Trigger);
}

TEST(ControllerLoader, ThroughTheAssetsABrokenFileIsLoggedAndMissingOneNamed) {
  Engine e(animationFixtures());
  // The module is registered before the first load, as the AnimatedObject fixture does for its own
  // engine.
  registerAnimationModule(e);
  // The capture must exist before the load whose message it is to hold.
  log::LogCapture logs;
  EXPECT_THROW(e.assets().load<AnimatorController>("Animations/Broken"), AssetError);
  // The failed load both throws and logs, and the log identifies the transition by its state
  // names.
  EXPECT_TRUE(logs.containsPart("animator controller \"Animations/Broken\": transition \"Walk\" to \"Run\""));
  try {
    e.assets().load<AnimatorController>("Animations/Nowhere");
    // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
    FAIL();
  } catch (const AssetError& err) {
    // For a missing file only the requested path is required in the message.
    EXPECT_NE(std::string(err.what()).find("Animations/Nowhere"), std::string::npos);
  }
}

}  // namespace
}  // namespace tf
