/*
 * Taps and raw touch events are played into a fresh engine, and the checks ask which widget
 * answered, what is selected afterwards and which touches were left for the world. Buttons built
 * by the testing helpers append their name to a shared clicks list, so one comparison shows both
 * who was clicked and in what order. Positions given to widgets count from the canvas centre,
 * while touches are in screen pixels: a button at {0, 0} is hit at (400, 300).
 */
#include "UiTesting.h"

#include "engine/camera/Camera.h"
#include "engine/ui/EventSystem.h"

#include <functional>

#include <gtest/gtest.h>

namespace tf {

// Low and High overlap, and each setup changes one thing about them before a single tap. With
// High's button disabled the answer is nobody: its image is still there to stop the touch, so Low
// is not reached either.
TEST(EventSystems, PickTheTopmostWidgetThatTakesTouches) {
  struct Case {
    const char* what;
    std::function<void(GameObject& low, GameObject& high)> setup;
    // Must not be null, since its first character is read to tell "no click" from a name.
    const char* clicked;  // "" for none
  } cases[] = {
      {"the later sibling lies on top", [](GameObject&, GameObject&) {}, "High"},
      {"an inactive widget is skipped", [](GameObject&, GameObject& h) { h.setActive(false); }, "Low"},
      {"a disabled image is skipped", [](GameObject&, GameObject& h) { h.getComponent<Image>()->setEnabled(false); },
       "Low"},
      {"an image that is no raycast target is skipped",
       [](GameObject&, GameObject& h) { h.getComponent<Image>()->setRaycastTarget(false); }, "Low"},
      {"reordered siblings", [](GameObject& l, GameObject&) { l.setAsLastSibling(); }, "Low"},
      {"a disabled button lets the touch through to nothing",
       [](GameObject&, GameObject& h) { h.getComponent<Button>()->setEnabled(false); }, ""},
      {"under an inactive parent",
       [](GameObject& l, GameObject& h) {
         // Low itself stays active here; it is the panel above it that takes it out of reach.
         h.setActive(false);
         l.parent()->setActive(false);
       },
       ""},
      {"scaled to nothing",
       [](GameObject& l, GameObject& h) {
         // High is flat both ways and Low in x alone: one zero axis is enough to leave nothing to
         // hit.
         h.transform().setLocalScale({0, 0, 1});
         l.transform().setLocalScale({0, 1, 1});
       },
       ""},
  };
  for (const Case& c : cases) {
    Engine e;
    Canvas& canvas = testing::makeCanvas(e);
    // A parent of their own lets a case switch off both buttons while the canvas stays active.
    GameObject& panel = e.scene().createGameObject("Panel", &canvas.gameObject());
    panel.addComponent<RectTransform>();
    std::vector<std::string> clicks;
    Button& low = testing::button(e, panel, "Low", {0, 0}, clicks);
    Button& high = testing::button(e, panel, "High", {20, 10}, clicks);
    c.setup(low.gameObject(), high.gameObject());
    // Halfway between the centres, Low's at (400, 300) and High's at (420, 310), so both buttons
    // lie under the finger.
    testing::tap(e, {410, 305});
    // For "" the first character is the terminator, which selects the empty list; a list holding
    // one empty string would not compare equal to no clicks.
    EXPECT_EQ(clicks, c.clicked[0] ? std::vector<std::string>{c.clicked} : std::vector<std::string>{}) << c.what;
  }
}

// Three buttons share one spot and the winner is removed after each tap. The overlay wins despite
// its order of -5, so the render mode counts before the sorting order. Front beats Back by order 2
// against 1 although Back was made later.
TEST(EventSystems, HigherCanvasesAndOverlaysLieOnTop) {
  Engine e;
  registerUiModule(e);
  Input::of(e).setScreenSize({800, 600});
  GameObject& cam = e.scene().createGameObject("Camera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>();
  std::vector<std::string> clicks;
  const auto canvas = [&](const char* name, Canvas::RenderMode mode, int order) -> Canvas& {
    auto& c = e.scene().createGameObject(name).addComponent<Canvas>();
    c.setReferenceResolution({800, 600});
    c.setRenderMode(mode);
    c.setSortingOrder(order);
    testing::button(e, c.gameObject(), name, {0, 0}, clicks);
    return c;
  };
  Canvas& overlay = canvas("Overlay", Canvas::RenderMode::Overlay, -5);
  Canvas& front = canvas("Front", Canvas::RenderMode::Camera, 2);
  canvas("Back", Canvas::RenderMode::Camera, 1);
  testing::tap(e, {400, 300});
  // Disabling the canvas component is enough to take its button out; the next step deactivates the
  // whole object instead, so both ways are covered.
  overlay.setEnabled(false);
  testing::tap(e, {400, 300});
  front.gameObject().setActive(false);
  testing::tap(e, {400, 300});
  // Three taps gave three names, so a tap does not also reach the canvases underneath.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Overlay", "Front", "Back"}));
}

TEST(EventSystems, SelectionFollowsPressesAndCanBeCleared) {
  Engine e;
  Canvas& canvas = testing::makeCanvas(e);
  // Made first, so it lies under both buttons and catches the taps that miss them.
  testing::widget(e, canvas.gameObject(), "Backdrop", {0, 0}, {800, 600});
  std::vector<std::string> clicks;
  Button& a = testing::button(e, canvas.gameObject(), "A", {-200, 0}, clicks);
  Button& b = testing::button(e, canvas.gameObject(), "B", {200, 0}, clicks);
  // With the normal colour left white, the red channel tells the state: 0.5 when selected, 1 when
  // not.
  a.setHighlightedColor({0.5f, 0.5f, 0.5f, 1});
  b.setHighlightedColor({0.5f, 0.5f, 0.5f, 1});
  EventSystem& es = EventSystem::of(e);

  testing::tap(e, {200, 300});
  EXPECT_EQ(es.currentSelection(), &a.gameObject());
  EXPECT_EQ(a.targetGraphic()->drawColor().r, 0.5f);
  testing::tap(e, {600, 300});
  EXPECT_EQ(es.currentSelection(), &b.gameObject());
  EXPECT_EQ(a.targetGraphic()->drawColor().r, 1);  // no longer selected
  // The scouting map buttons: every colour white, the chosen one's normal colour grey, and
  // the selection cleared so that the grey shows.
  b.setNormalColor({0.5f, 0.5f, 0.5f, 1});
  // The roles are now swapped. B is still selected and so draws the white highlight; its grey
  // normal colour appears once the selection is cleared.
  b.setHighlightedColor({1, 1, 1, 1});
  EXPECT_EQ(b.targetGraphic()->drawColor().r, 1);
  es.clearSelection();
  EXPECT_EQ(b.targetGraphic()->drawColor().r, 0.5f);
  testing::tap(e, {200, 300});
  testing::tap(e, {400, 500});  // the backdrop: nothing there can be selected
  EXPECT_EQ(es.currentSelection(), nullptr);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B", "A"}));
}

namespace {

// What the world (the hunter's touch reader) sees of the fingers: those no control claimed.
struct WorldReader : Component {
  // Entries read "id:phase" in the order met. Stationary touches are left out, as their number
  // would depend on how many frames ran between events.
  std::vector<std::string> seen;
  void update() override {
    // Claims have to be settled before components update, or the press on a button would show up
    // here as a "began".
    for (const Touch& t : Input::of(engine()).touches())
      if (!t.claimed && t.phase != TouchPhase::Stationary)
        seen.push_back(std::to_string(t.fingerId) + ":" + std::string(touchPhaseName(t.phase)));
  }
};

}  // namespace

// The claim is decided where the finger comes down and holds until it lifts. Sliding off the
// button neither clicks nor hands the touch to the world, and sliding onto it gives the button
// nothing. The claim goes with the touch, not the id: when id 0 is pressed again off the button,
// the world sees it.
TEST(EventSystems, AFingerThatComesDownOnAControlIsItsAloneForItsWholeLife) {
  struct Case {
    const char* what;
    std::vector<TouchEvent> events;
    std::vector<std::string> clicks, world;
  };
  const Vec2 on{400, 300}, off{700, 100};
  const std::vector<Case> cases = {
      {"a tap on the button", {{0, 0, TouchPhase::Began, on}, {0.05, 0, TouchPhase::Ended, on}}, {"Button"}, {}},
      {"down and up within one frame",
       {{0, 0, TouchPhase::Began, on}, {0.001, 0, TouchPhase::Ended, on}},
       {"Button"},
       {}},
      {"slid off the button and lifted out in the world",
       {{0, 0, TouchPhase::Began, on}, {0.05, 0, TouchPhase::Moved, off}, {0.1, 0, TouchPhase::Ended, off}},
       {},
       {}},
      {"a finger in the world that slides over the button",
       {{0, 1, TouchPhase::Began, off}, {0.05, 1, TouchPhase::Moved, on}, {0.1, 1, TouchPhase::Ended, on}},
       {},
       {"1:began", "1:moved", "1:ended"}},
      {"two fingers, one on the button",
       {{0, 0, TouchPhase::Began, on},
        {0, 1, TouchPhase::Began, off},
        {0.05, 0, TouchPhase::Ended, on},
        {0.05, 1, TouchPhase::Ended, off}},
       {"Button"},
       {"1:began", "1:ended"}},
      {"a finger of the same id after the button's",
       {{0, 0, TouchPhase::Began, on},
        {0.001, 0, TouchPhase::Ended, on},
        {0.05, 0, TouchPhase::Began, off},
        {0.1, 0, TouchPhase::Ended, off}},
       {"Button"},
       {"0:began", "0:ended"}},
  };
  for (const Case& c : cases) {
    Engine e;
    Canvas& canvas = testing::makeCanvas(e);
    std::vector<std::string> clicks;
    // Made before the backdrop, which would cover it as the later sibling if it were not moved to
    // the first place.
    testing::button(e, canvas.gameObject(), "Button", {0, 0}, clicks);
    // A backdrop that is no control: touches on it are the world's.
    testing::widget(e, canvas.gameObject(), "Backdrop", {0, 0}, {800, 600}).setAsFirstSibling();
    auto& world = e.scene().createGameObject("World").addComponent<WorldReader>();
    testing::playEvents(e, c.events);
    e.runFrames(12);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_EQ(world.seen, c.world) << c.what;
  }
}

}  // namespace tf
