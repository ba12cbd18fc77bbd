/*
 * Checks the overlay at three levels: the strings it composes, the draw items it adds to the
 * render list, and the pixels that reach a software-readable target. Frames are run with chosen
 * lengths so that the timing lines have exact values. Most tests need no window, since a null
 * input source supplies the screen size that the layout depends on.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/NullInputSource.h"
#include "engine/net/NetworkManager.h"
#include "engine/platform/DebugOverlay.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/Screenshot.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

// Keeps the order of the render list, so comparing the result with lines() checks order as well as
// content.
std::vector<std::string> overlayTexts(Engine& e) {
  std::vector<std::string> out;
  for (const DrawItem& item : RenderSystem::of(e).buildList().items)
    if (item.overlay && item.text) out.push_back(item.text->text);
  return out;
}

// The engine is declared first because the overlay is built from it and must be destroyed before
// it. The render module is registered only in the constructor body, after the overlay exists.
struct Overlaid {
  Engine engine;
  DebugOverlay overlay{engine};
  Overlaid() {
    registerRenderModule(engine);
    Input::of(engine).setSource(std::make_shared<NullInputSource>(Vec2{1280, 720}));
  }
};

}  // namespace

TEST(DebugOverlay, OffUntilToggled) {
  Overlaid o;
  o.engine.frame();
  EXPECT_TRUE(overlayTexts(o.engine).empty());
  o.overlay.toggle();
  // No frame runs between the toggle and this check: the list is built on demand and shows the
  // change at once.
  EXPECT_EQ(overlayTexts(o.engine), o.overlay.lines());
  EXPECT_EQ(o.overlay.lines().size(), 4u);
  o.overlay.toggle();
  EXPECT_TRUE(overlayTexts(o.engine).empty());
}

TEST(DebugOverlay, ShowsFrameTimeStepsObjectsAndNetwork) {
  Overlaid o;
  o.engine.scene().createGameObject("A");
  // The inner call creates C first, as the parent of B. With A that makes three, so children are
  // counted along with roots.
  o.engine.scene().createGameObject("B", &o.engine.scene().createGameObject("C"));
  o.engine.frame(0.05f);  // two fixed steps of 0.02, 0.01 carried over
  std::vector<std::string> lines = o.overlay.lines();
  // 0.05 s is 50 ms, and 1 / 0.05 is 20 frames a second.
  EXPECT_EQ(lines[0], "frame 50.0 ms (20 fps)");
  EXPECT_EQ(lines[1], "fixed steps 2");
  EXPECT_EQ(lines[2], "objects 3");
  EXPECT_EQ(lines[3], "network none");
  o.engine.frame(0.01f);  // the carried 0.01 makes one more
  EXPECT_EQ(o.overlay.lines()[1], "fixed steps 1");
  // 0.005 is shorter than a fixed step and nothing was carried over, so the line must fall back to
  // 0 instead of keeping the last count.
  o.engine.frame(0.005f);
  EXPECT_EQ(o.overlay.lines()[1], "fixed steps 0");

  auto& net = o.engine.scene().createGameObject("Network").addComponent<net::NetworkManager>();
  net.settings().address = "127.0.0.1";
  net.settings().port = 0;
  o.engine.frame();
  EXPECT_EQ(o.overlay.lines()[3], "network offline");
  ASSERT_TRUE(net.startHost());
  o.engine.frame();
  // The count is read from the manager, so the test does not depend on how many objects a host
  // starts with.
  EXPECT_EQ(o.overlay.lines()[3], "network host, " + std::to_string(net.objectCount()) + " objects");
  net.stopServer();
}

// Low in the bottom right corner, clear of the HUD's bars along the top and its item bar in the
// middle of the bottom edge, on any screen.
TEST(DebugOverlay, DrawsOverEverythingLowInTheBottomRight) {
  Overlaid o;
  o.overlay.setVisible(true);
  // Wide, narrow and low screens. The limits below are fractions of the size, so the small ones
  // are the strictest: 900 wide leaves 342 to the right of 0.62, and 590 high allows about 100 in
  // height.
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{900, 700}, Vec2{2560, 1080}, Vec2{1280, 590}}) {
    Input::of(o.engine).setSource(std::make_shared<NullInputSource>(screen));
    o.engine.frame();
    RenderList list = RenderSystem::of(o.engine).buildList();
    ASSERT_FALSE(list.items.empty());
    // The scene holds nothing else to draw, so the first item is the panel, and the text that
    // follows is drawn over it.
    const DrawItem& panel = list.items.front();
    EXPECT_TRUE(panel.overlay);
    EXPECT_EQ(panel.space, DrawSpace::Screen);
    const Rect box = o.overlay.box();
    EXPECT_GT(box.x, screen.x * 0.62f) << screen.x;
    EXPECT_LE(box.x + box.width, screen.x);
    EXPECT_GE(box.y, 0);
    // Screen y grows upwards here: the box sits at a small y, and y + height is its top edge.
    EXPECT_LT(box.y + box.height, screen.y * 0.17f) << "above the ground line at " << screen.y;
    for (const Vertex& v : panel.mesh.vertices) EXPECT_TRUE(box.contains(v.position)) << v.position.x;
    for (const DrawItem& item : list.items) {
      if (item.text) {
        EXPECT_TRUE(box.contains(item.text->rect.center())) << item.text->text;
      }
    }
  }
}

}  // namespace tf

namespace tf {

TEST(DebugOverlay, ReadableOnScreen) {
  Overlaid o;
  OffscreenTarget target(1280, 720);
  RenderSystem::of(o.engine).setBackend(std::make_shared<SdlRenderBackend>(target.renderer(), ""));
  o.overlay.setVisible(true);
  o.engine.frame();
  const Screenshot shot = *Screenshot::capture(target.renderer());
  // No camera: the screen is black but for the shaded panel and the light text on it.
  int text = 0;
  // Counts pixels in a 300 x 104 area at the bottom right, 8 in from the edges, with y counted
  // from the bottom. The red and blue thresholds let light text through but not the dark panel.
  for (int y = 8; y < 112; ++y)
    for (int x = 972; x < 1272; ++x) text += shot.pixel(x, y).r > 0.8f && shot.pixel(x, y).b > 0.4f;
  EXPECT_GT(text, 200);
  // The middle of the screen lies outside the panel and must stay black, so the overlay does not
  // shade the whole picture.
  EXPECT_LT(shot.pixel(640, 360).r, 0.01f);
}

}  // namespace tf
