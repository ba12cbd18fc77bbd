// The in-hunt tutorial's interface on its own: which message boxes are placed and grown, how
// long a box stays, and the next control's one press a second.
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/services/TutorialUi.h"
#include "game/services/progressionManager.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Five hidden boxes under one root, each with a child for its text. The pointers in boxes belong
// to the scene and share its lifetime; uiBoxes is filled in the same order, so an index means the
// same box in both.
struct Interface {
  Engine engine;
  TutorialUi* ui = nullptr;
  std::vector<RectTransform*> boxes;

  Interface() {
    GameObject& root = engine.scene().createGameObject("TutorialUI");
    for (int i = 0; i < 5; ++i) {
      GameObject& box = engine.scene().createGameObject("Box" + std::to_string(i), &root);
      engine.scene().createGameObject("Text", &box);
      // This position and the size below differ from what the tests ask for, so a box that was not
      // placed or sized can be recognised.
      box.transform().setLocalPosition({7, 9, 0});
      auto& rect = box.addComponent<RectTransform>();
      rect.setSizeDelta({50, 40});
      box.setActive(false);
      boxes.push_back(&rect);
    }
    ui = &root.addComponent<TutorialUi>();
    for (RectTransform* b : boxes) ui->uiBoxes.emplace_back(b);
  }
  float scale(int i) const { return boxes[static_cast<std::size_t>(i)]->transform().localScale().x; }
  bool shown(int i) const { return boxes[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
};

TEST(TutorialInterface, BoxesThreeAndFourAreOnlyShownWhileTheMessageBoxesArePlacedSizedAndGrown) {
  Interface f;
  for (int i : {3, 4}) {
    SCOPED_TRACE(i);
    // Placement, size and a stay of one second are all passed, yet for boxes 3 and 4 they have no
    // effect: the box is shown as it was built and is still there two seconds later.
    GameObject* text = f.ui->SetBoxMessage(i, 2, 300, 200, 1, 120);
    EXPECT_EQ(text, f.boxes[static_cast<std::size_t>(i)]->gameObject().child(0));
    EXPECT_TRUE(f.shown(i));
    EXPECT_EQ(f.boxes[static_cast<std::size_t>(i)]->transform().localPosition(), (Vec3{7, 9, 0}));
    EXPECT_EQ(f.boxes[static_cast<std::size_t>(i)]->sizeDelta(), (Vec2{50, 40}));
    EXPECT_EQ(f.scale(i), 1);
    f.engine.runFrames(120);  // nothing grows or goes
    EXPECT_TRUE(f.shown(i));
  }
  f.ui->SetBoxMessage(0, 2, 300, 200, 0, 120);
  EXPECT_EQ(f.boxes[0]->sizeDelta(), (Vec2{300, 200}));
  // Read before any frame has run, so the box must already be shrunk when the call returns.
  EXPECT_LT(f.scale(0), 0.1f);  // grows from nothing
  EXPECT_EQ(f.boxes[0]->transform().position(), (Vec3{static_cast<float>(f.ui->screenPos[2]), 120, 0}));
  f.engine.runFrames(120);
  EXPECT_EQ(f.scale(0), 1);
  EXPECT_FALSE(f.ui->SetBoxMessage(7, 0, 1, 1, 0, 0));  // no such box
}

TEST(TutorialInterface, AMessageBoxWithAStayTimeGoesAfterItAndOneWithNoneStaysUntilHidden) {
  struct Case {
    float stayTime;
    bool shownLater;
  };
  // Zero and negative stays both mean no time limit.
  for (const Case c : {Case{0.5f, false}, Case{0, true}, Case{-1, true}}) {
    SCOPED_TRACE(c.stayTime);
    Interface f;
    f.ui->SetBoxMessage(1, 1, 300, 200, c.stayTime, 0);
    f.engine.runFrames(90);  // grown by now
    // With a half-second stay the box may already be leaving after these 90 frames, so its full
    // size is checked only for the boxes that remain.
    if (c.shownLater) {
      EXPECT_EQ(f.scale(1), 1);
    }
    f.engine.runFrames(240);
    EXPECT_EQ(f.shown(1), c.shownLater);
    if (c.shownLater) {
      // Hiding takes effect at once; no frame is run before the check.
      f.ui->messageDisapper(1);
      EXPECT_FALSE(f.shown(1));
    }
  }
}

TEST(TutorialInterface, TheNextControlTakesOnePressASecondAndStepsTheDemonstrations) {
  Interface f;
  progressionManager::Shared& story = progressionManager::shared(f.engine);
  TutorialUi::Shared& shared = TutorialUi::shared(f.engine);
  shared.abletoClicke = true;
  f.ui->nextTutorialMessage();
  EXPECT_EQ(f.ui->tutorialTrack, 1);
  EXPECT_TRUE(story.tutorialNext);
  // Cleared by hand, so that finding it set later can only come from a newly accepted press.
  story.tutorialNext = false;
  f.engine.runFrames(30);  // half a second
  f.ui->nextTutorialMessage();
  EXPECT_EQ(f.ui->tutorialTrack, 1);
  EXPECT_FALSE(story.tutorialNext);
  // Seventy frames after the accepted press but only forty after the refused one: a refused press
  // does not start the second over.
  f.engine.runFrames(40);  // past the second
  f.ui->nextTutorialMessage();
  EXPECT_EQ(f.ui->tutorialTrack, 2);
  EXPECT_TRUE(story.tutorialNext);
  // The track wraps after the last demonstration.
  for (int i = 0; i < 3; ++i) {
    // Seventy frames are more than a second, so each press counts and the track goes from 2
    // through 3 and 4 back to 0.
    f.engine.runFrames(70);
    f.ui->nextTutorialMessage();
  }
  EXPECT_EQ(f.ui->tutorialTrack, 0);
}

}  // namespace
}  // namespace tf::test
