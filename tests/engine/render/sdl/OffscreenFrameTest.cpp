/*
 * Renders whole frames with the SDL backend into an offscreen target and checks single pixels
 * against positions worked out by hand. OffscreenScene ties an engine, a target and a backend
 * together; tests fill its scene from a prefab or with plain squares, call frame() once, and turn
 * world positions into pixels with pixelOf(). Colours are compared with a tolerance, since
 * channels are rounded to bytes and blended. Pixel coordinates start at the bottom left. One test
 * first paints its own picture file with a second backend and then loads it as a sprite.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/NullInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/Screenshot.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiModule.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

namespace tf {
namespace {

constexpr int kWidth = 640, kHeight = 360;
// Orthographic size 5 on a 360-pixel screen: 36 pixels a world unit, the origin in the middle.
constexpr float kPerUnit = 36;

// Ignores alpha. The default tolerance is about 5 steps of a 255-step channel.
bool near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

std::string describe(Color c) { return fmt::format("({:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b); }

// An engine drawing into an offscreen target through the SDL backend, software renderer.
struct OffscreenScene {
  // The same folder serves as the engine's asset root and the backend's image folder, so a sprite
  // and its picture are found together.
  explicit OffscreenScene(const std::filesystem::path& assets = std::string(TF_FIXTURE_DIR) + "/render_sdl")
      : engine(config(assets)), target(kWidth, kHeight) {
    registerUiModule(engine);
    // The input source reports the target's size as the screen size, which keeps the camera and
    // canvas layout in step with the pixels captured.
    Input::of(engine).setSource(std::make_shared<NullInputSource>(target.size()));
    backend = std::make_shared<SdlRenderBackend>(target.renderer(), assets);
    RenderSystem::of(engine).setBackend(backend);
  }
  // Static because the constructor calls it while the engine member is still being initialised.
  static EngineConfig config(const std::filesystem::path& assets) {
    EngineConfig c;
    c.assetRoot = assets;
    c.seed = 3;
    return c;
  }
  GameObject& load(const std::string& prefab) {
    return engine.assets().load<Prefab>(prefab)->instantiate(engine.scene());
  }
  Camera& camera() {
    GameObject& go = engine.scene().createGameObject("Camera");
    go.transform().setPosition({0, 0, -10});
    return go.addComponent<Camera>();  // orthographic size 5
  }
  SpriteRenderer& square(Vec2 at, float size, Color color, int order = 0, std::string layer = "Default") {
    Mesh m;
    const float h = size / 2;
    // White corners leave the colour to the renderer's tint alone. The quad is centred on the
    // origin, so the object's position is the square's middle.
    m.addQuad({{-h, -h}, {1, 1, 1, 1}, {0, 0}}, {{h, -h}, {1, 1, 1, 1}, {1, 0}}, {{h, h}, {1, 1, 1, 1}, {1, 1}},
              {{-h, h}, {1, 1, 1, 1}, {0, 1}});
    GameObject& go = engine.scene().createGameObject("Square");
    go.setSortingLayer(std::move(layer));
    go.transform().setPosition({at.x, at.y, 0});
    auto& r = go.addComponent<SpriteRenderer>();
    r.setSprite(std::make_shared<Sprite>("square", std::move(m), ""));
    r.setColor(color);
    r.setSortingOrder(order);
    return r;
  }
  // The capture comes after the engine's frame, which is what makes the backend draw into the
  // target.
  Screenshot frame() {
    engine.frame();
    auto shot = Screenshot::capture(target.renderer());
    EXPECT_TRUE(shot);
    return std::move(*shot);
  }
  // Holds only for a camera at the origin with size 5 and the full screen as viewport. World (2,
  // 1) gives (320 + 72, 180 + 36) = (392, 216).
  static Vec2 pixelOf(Vec2 world) { return {kWidth / 2.0f + world.x * kPerUnit, kHeight / 2.0f + world.y * kPerUnit}; }
  static Color at(const Screenshot& s, Vec2 p) { return s.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }

  Engine engine;
  OffscreenTarget target;
  std::shared_ptr<SdlRenderBackend> backend;
};

constexpr Color kBackground{0x20 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f};

}  // namespace

TEST(OffscreenFrame, SquareTextAndSliderWhereTheSceneSaysTheyAre) {
  OffscreenScene scene;
  ASSERT_TRUE(scene.target.valid());
  scene.load("Fixture");
  const Screenshot shot = scene.frame();
  ASSERT_EQ(shot.width(), kWidth);
  ASSERT_EQ(shot.height(), kHeight);

  // The red square at world (2, 1), one unit wide.
  const Vec2 centre = OffscreenScene::pixelOf({2, 1});
  EXPECT_TRUE(near(OffscreenScene::at(shot, centre), {1, 0, 0})) << describe(OffscreenScene::at(shot, centre));
  // 0.7 units is 25 pixels from the centre, past the square's half width of 18.
  EXPECT_TRUE(near(OffscreenScene::at(shot, centre + Vec2{0.7f * kPerUnit, 0}), kBackground)) << "square too wide";
  EXPECT_TRUE(near(OffscreenScene::at(shot, {10, 10}), kBackground)) << "camera background";

  // The label: 400 × 50 canvas units at (0, 120) from the centre; the canvas is at scale 1.
  int inked = 0, bright = 0;
  // The label's centre is at (320, 180 + 120), so it spans x 120 to 520 and y 275 to 325.
  for (int y = 275; y < 325; ++y)
    for (int x = 120; x < 520; ++x) {
      const Color c = shot.pixel(x, y);
      inked += !near(c, kBackground);
      bright += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    }
  // 400 pixels, or 2% of the label's area.
  EXPECT_GT(inked, 400 * 50 / 50) << "the text area looks like the background";
  EXPECT_GT(bright, 100) << "white text should have solid strokes";
  // Outside the label's rectangle nothing was drawn.
  for (int x = 0; x < kWidth; x += 8) ASSERT_TRUE(near(shot.pixel(x, 340), kBackground)) << "x " << x;

  // The slider: 400 × 40 around (320, 60); the fill starts at its left edge.
  const Color fill{0x30 / 255.0f, 0xE0 / 255.0f, 0x40 / 255.0f}, track{0x20 / 255.0f, 0x30 / 255.0f, 0x60 / 255.0f};
  // Both samples lie 5 pixels inside the slider's ends, at x 120 and 520.
  EXPECT_TRUE(near(shot.pixel(125, 60), fill)) << describe(shot.pixel(125, 60));
  EXPECT_TRUE(near(shot.pixel(515, 60), track)) << describe(shot.pixel(515, 60));
  // Walks right from the left edge to the first pixel that isn't fill; a quarter of 400 puts it
  // near x 220.
  int fillEnd = 120;
  while (fillEnd < 520 && near(shot.pixel(fillEnd, 60), fill)) ++fillEnd;
  EXPECT_NEAR(fillEnd - 120, 400 / 4, 2) << "the fill should end at a quarter of the slider";
}

TEST(OffscreenFrame, SortingLayersThenOrderThenTintAndAlpha) {
  OffscreenScene scene;
  scene.camera();
  // Made in the reverse of the drawing order, so only the sort keys can put them right.
  scene.square({0, 0}, 2, {0, 0, 1, 0.5f}, 0, "Front");
  scene.square({0.5f, 0}, 2, {0, 1, 0, 1}, 5);
  scene.square({-0.5f, 0}, 2, {1, 0, 0, 1}, 1);
  // The highest order of the four, on the lowest layer: it must still end up beneath the red
  // square.
  scene.square({-2, 0}, 2, {1, 1, 1, 1}, 99, "Background");
  const Screenshot shot = scene.frame();
  // Height 0.5 lies inside all four squares, which reach from -1 to 1, so only x decides which of
  // them overlap.
  const auto at = [&](float x) { return OffscreenScene::at(shot, OffscreenScene::pixelOf({x, 0.5f})); };
  EXPECT_TRUE(near(at(1.2f), {0, 1, 0})) << "green alone: " << describe(at(1.2f));
  EXPECT_TRUE(near(at(-1.2f), {1, 0, 0})) << "red over the background-layer white: " << describe(at(-1.2f));
  EXPECT_TRUE(near(at(-2.5f), {1, 1, 1}));
  // Half-transparent blue on the front layer over green (order 5 beats red's 1).
  EXPECT_TRUE(near(at(0.2f), {0, 0.5f, 0.5f}, 0.03f)) << describe(at(0.2f));
  // Red, green and blue overlap here. Half blue over green gives (0, 0.5, 0.5); red drawn above
  // green would show in the first channel.
  EXPECT_TRUE(near(at(-0.2f), {0, 0.5f, 0.5f}, 0.03f)) << "green over red: " << describe(at(-0.2f));
}

TEST(OffscreenFrame, ImageSpritesKeepTheirTopUp) {
  // A picture whose top half is red and bottom half blue, written by the screenshot path.
  const std::filesystem::path dir = std::filesystem::path(TF_BINARY_DIR) / "render_sdl_images";
  std::filesystem::create_directories(dir);
  {
    // The painter is declared after the picture, so it is destroyed first, while the renderer it
    // draws with still exists.
    OffscreenTarget picture(4, 4);
    SdlRenderBackend painter(picture.renderer(), dir);
    RenderList list;
    // The view's last value is the red clear colour. Only the lower half is painted over, so the
    // upper half stays red.
    list.view = RenderView{{0, 0}, 1, Rect{0, 0, 4, 4}, {4, 4}, {1, 0, 0, 1}};
    DrawItem& lower = list.items.emplace_back();
    // Screen space takes pixels from the bottom left, so the quad from y 0 to 2 covers the lower
    // half of the 4-pixel picture.
    lower.space = DrawSpace::Screen;
    const Color blue{0, 0, 1, 1};
    lower.mesh.addQuad({{0, 0}, blue, {}}, {{4, 0}, blue, {}}, {{4, 2}, blue, {}}, {{0, 2}, blue, {}});
    painter.draw(list);
    ASSERT_TRUE(Screenshot::capture(picture.renderer())->writePng(dir / "halves.png"));
  }
  // Four units high with the pivot in the middle, the sprite spans y -2 to 2; the samples at 1 and
  // -1 fall in the middle of each half.
  std::ofstream(dir / "Halves.sprite") << R"({"image": "halves.png", "size": [4, 4], "pivot": [0.5, 0.5]})";

  OffscreenScene scene(dir);
  scene.camera();
  GameObject& go = scene.engine.scene().createGameObject("Picture");
  go.addComponent<SpriteRenderer>().setSprite(scene.engine.assets().load<Sprite>("Halves"));
  const Screenshot shot = scene.frame();
  EXPECT_TRUE(near(OffscreenScene::at(shot, OffscreenScene::pixelOf({0, 1})), {1, 0, 0}))
      << describe(OffscreenScene::at(shot, OffscreenScene::pixelOf({0, 1})));
  EXPECT_TRUE(near(OffscreenScene::at(shot, OffscreenScene::pixelOf({0, -1})), {0, 0, 1}));
}

TEST(OffscreenFrame, WorldIsClippedToTheCameraViewport) {
  OffscreenScene scene;
  // The camera takes the right half of the screen; a big square fills its view.
  scene.camera().setViewport({0.5f, 0, 0.5f, 1});
  // At 3600 pixels wide the square would cover the whole screen, so only clipping can keep the
  // left half free of red.
  scene.square({0, 0}, 100, {1, 0, 0, 1});
  const Screenshot shot = scene.frame();
  EXPECT_TRUE(near(shot.pixel(kWidth * 3 / 4, kHeight / 2), {1, 0, 0}));
  EXPECT_TRUE(near(shot.pixel(kWidth / 4, kHeight / 2), {0, 0, 0})) << describe(shot.pixel(kWidth / 4, kHeight / 2));
}

}  // namespace tf
