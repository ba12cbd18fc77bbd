/*
 * Follows a click from scripted or simulated input to a Button and on to the operations bound to
 * it. Most tests open a menu prefab whose bindings name operations on a MenuLog component, which
 * writes down each call with its argument. The recorded list then shows which calls were made, on
 * which copy and in what order, while a log capture shows those refused. The last test builds its
 * button in code, with no prefab.
 */
#include "UiTesting.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/input/InputTimeline.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// The prefab's bindings find these operations by the names given in reflect(), so a name changed
// here must change in the prefab too. Between them they take a number, a text and two kinds of
// component.
struct MenuLog : Component {
  std::vector<std::string> calls;
  void op(int n) { calls.push_back("op:" + std::to_string(n)); }
  void rename(const std::string& s) { calls.push_back("rename:" + s); }
  void mark(Transform& t) { calls.push_back("mark:" + t.gameObject().name()); }
  void tint(Image& i) { calls.push_back("tint:" + i.gameObject().name()); }
  void reflect(Reflector& r) override {
    r.cue("op", &MenuLog::op);
    r.cue("rename", &MenuLog::rename);
    r.cue("mark", &MenuLog::mark);
    r.cue("tint", &MenuLog::tint);
  }
};

GameObject& openMenu(Engine& e) {
  registerUiModule(e);
  // Registered before the prefab is loaded, since the menu carries a component of this type. The
  // scene owns the menu returned here.
  e.components().add<MenuLog>("MenuLog");
  return e.assets().load<Prefab>("UI/Menu")->instantiate(e.scene());
}

}  // namespace

TEST(Buttons, APrefabBindingCallsItsOperationWithTheLiteralWhenTapped) {
  Engine e(testing::uiFixtures());
  GameObject& menu = openMenu(e);
  Input::of(e).setSource(std::make_shared<ScriptedInputSource>(e.assets().load<InputTimeline>("Taps/TapOpen")));
  // A reference, not a copy, so the checks below see calls added by later frames.
  const auto& calls = menu.getComponent<MenuLog>()->calls;
  e.runFrames(3);
  EXPECT_TRUE(calls.empty());  // down, not yet up
  e.frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"op:3", "rename:Hunter"}));  // the bindings, in order
  e.runFrames(10);
  EXPECT_EQ(calls.size(), 2u);  // one tap, one click

  // The tapped button stays selected and shows its highlighted colour until that is cleared.
  GameObject* open = menu.find("Open");
  Graphic* look = open->getComponent<Button>()->targetGraphic();
  EXPECT_EQ(EventSystem::of(e).currentSelection(), open);
  EXPECT_NEAR(look->drawColor().r, 192.0f / 255, 1e-6f);
  EventSystem::of(e).clearSelection();
  EXPECT_EQ(EventSystem::of(e).currentSelection(), nullptr);
  EXPECT_EQ(look->drawColor(), (Color{1, 1, 1, 1}));
}

TEST(Buttons, EachCopyOfAScreenCallsItsOwnComponents) {
  Engine e(testing::uiFixtures());
  GameObject& first = openMenu(e);
  GameObject& second = e.assets().load<Prefab>("UI/Menu")->instantiate(e.scene());
  // Clicks the second copy directly, with no pointer involved. Both of its bindings must land on
  // its own MenuLog, not on that of the copy made first.
  second.find("Open")->getComponent<Button>()->click();
  EXPECT_TRUE(first.getComponent<MenuLog>()->calls.empty());
  EXPECT_EQ(second.getComponent<MenuLog>()->calls.size(), 2u);
}

TEST(Buttons, AMisboundOperationIsALoudError) {
  Engine e(testing::uiFixtures());
  GameObject& menu = openMenu(e);
  Input::of(e).setScreenSize({800, 600});
  // Must be in place before the tap, because the failed binding is reported in the log and not
  // thrown. The message names the button, component, object and operation.
  log::LogCapture capture;
  testing::tap(e, {600, 400});
  EXPECT_TRUE(capture.contains("button \"Broken\": MenuLog on \"Menu\" has no operation \"nope\""))
      << capture.entries().size();
  EXPECT_TRUE(menu.getComponent<MenuLog>()->calls.empty());
}

TEST(Buttons, AnObjectArgumentReachesTheOperationAsWhatTheObjectOffers) {
  Engine e(testing::uiFixtures());
  GameObject& menu = openMenu(e);
  Input::of(e).setScreenSize({800, 600});
  log::LogCapture capture;
  testing::tap(e, {400, 100});
  // The label has no image: that call is refused, the calls around it are made.
  EXPECT_EQ(menu.getComponent<MenuLog>()->calls, (std::vector<std::string>{"mark:Open", "tint:Broken"}));
  EXPECT_TRUE(capture.contains("\"tint\" needs an object argument that offers what it takes"));
}

TEST(Buttons, NotInteractableShowsDisabledAndDoesNothing) {
  Engine e;
  Canvas& canvas = testing::makeCanvas(e);
  std::vector<std::string> log;
  Button& b = testing::button(e, canvas.gameObject(), "Go", {0, 0}, log);
  b.setInteractable(false);
  testing::tap(e, {400, 300});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(EventSystem::of(e).currentSelection(), nullptr);  // not selectable either
  EXPECT_EQ(b.targetGraphic()->drawColor(), b.disabledColor());
  b.setInteractable(true);
  // The same tap as before, now with effect. It also proves that the first one hit the button and
  // was ignored, not that it missed.
  testing::tap(e, {400, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"Go"}));
}

}  // namespace tf
