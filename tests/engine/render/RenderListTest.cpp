/*
 * Checks what the render system hands over for drawing: which sprite renderers get in, in what
 * sequence, and with what geometry and colours. A helper makes the objects, and the tests then
 * read the result of buildList() directly; one test also runs frames against a null backend to see
 * which of them reach it. Each test registers the render module before it makes objects, and
 * builds a new list after changing a renderer.
 */
#include "RenderTesting.h"

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/LogCapture.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Loads a sprite from the fixtures, so the engine must come from renderFixtures().
SpriteRenderer& spriteAt(Engine& e, const std::string& name, const std::string& layer, int order) {
  GameObject& go = e.scene().createGameObject(name);
  go.setSortingLayer(layer);
  auto& r = go.addComponent<SpriteRenderer>();
  r.setSprite(e.assets().load<Sprite>("Sprites/House"));
  r.setSortingOrder(order);
  return r;
}

// Follows each item's source pointer, so the objects must still exist when this is called.
std::vector<std::string> order(const RenderList& list) {
  std::vector<std::string> out;
  for (const DrawItem& d : list.items) out.push_back(d.source->name());
  return out;
}

}  // namespace

TEST(RenderLists, SortedBySortingLayerThenOrder) {
  Engine e(testing::renderFixtures());
  registerRenderModule(e);
  spriteAt(e, "fg0", "Foreground", 0);
  spriteAt(e, "bg5", "Background", 5);
  spriteAt(e, "def2", "Default", 2);
  spriteAt(e, "bg-1", "Background", -1);
  spriteAt(e, "fg-3", "Foreground", -3);
  spriteAt(e, "def2b", "Default", 2);  // a tie keeps the order the renderers were enabled in
  spriteAt(e, "hidden", "Background", 0).gameObject().setActive(false);
  spriteAt(e, "off", "Background", 0).setEnabled(false);
  // Layer outranks order: fg-3 follows bg5 although -3 is less than 5.
  EXPECT_EQ(order(RenderSystem::of(e).buildList()),
            (std::vector<std::string>{"bg-1", "bg5", "def2", "def2b", "fg-3", "fg0"}));

  // Moving an object to another layer re-sorts it; an unknown layer sorts as Default and is
  // reported once.
  e.scene().find("fg0")->setSortingLayer("Background");
  // With order 5 in the fallback layer, bg5 lands after def2 and def2b, which have order 2.
  e.scene().find("bg5")->setSortingLayer("Middle");
  log::LogCapture capture;
  const auto list = RenderSystem::of(e).buildList();
  RenderSystem::of(e).buildList();
  EXPECT_EQ(order(list), (std::vector<std::string>{"bg-1", "fg0", "def2", "def2b", "bg5", "fg-3"}));
  EXPECT_EQ(capture.count("sorting layer \"Middle\" is not in the project settings"), 1);
}

TEST(RenderLists, ABackendGetsEveryFrameWithTheCameraView) {
  Engine e(testing::renderFixtures());
  registerRenderModule(e);
  Input::of(e).setScreenSize({1280, 720});
  GameObject& cam = e.scene().createGameObject("Camera");
  cam.transform().setPosition({2, 3, -10});
  cam.addComponent<Camera>().setOrthographicSize(6);
  spriteAt(e, "a", "Default", 0);
  spriteAt(e, "b", "Default", 1);
  auto backend = std::make_shared<NullRenderBackend>();
  e.frame();  // no backend: nothing is built
  RenderSystem::of(e).setBackend(backend);
  e.runFrames(3);
  // The frame run before the backend was set isn't counted, hence 3 and not 4.
  EXPECT_EQ(backend->frames(), 3u);
  EXPECT_EQ(backend->lastItemCount(), 2u);

  const RenderList list = RenderSystem::of(e).buildList();
  ASSERT_TRUE(list.view);
  EXPECT_EQ(list.view->position, (Vec2{2, 3}));
  EXPECT_EQ(list.view->worldToPixels({2, 3}), (Vec2{640, 360}));
  // Size 6 is half the view height, so 720 pixels / 12 units = 60 a unit; 6 units above the camera
  // is 360 + 360 = 720, the top edge.
  EXPECT_EQ(list.view->worldToPixels({2, 9}), (Vec2{640, 720}));
}

TEST(SpriteRenderers, PlaceTintAndMirrorTheSprite) {
  Engine e(testing::renderFixtures());
  registerRenderModule(e);
  SpriteRenderer& r = spriteAt(e, "house", "Default", 0);
  r.gameObject().transform().setPosition({10, 0, 0});
  r.gameObject().transform().setLocalScale({2, 2, 1});
  r.setColor({1, 1, 1, 0.5f});

  // Builds a fresh list on each call, so it sees the setters called since the last one.
  const auto mesh = [&] { return RenderSystem::of(e).buildList().items.at(0).mesh; };
  Mesh m = mesh();
  EXPECT_NEAR(testing::meshArea(m), 4 * testing::meshArea(r.sprite()->mesh()), 1e-3f);
  EXPECT_EQ(m.vertices[1].position, (Vec2{14, 0}));        // polygon point (2, 0), scaled and moved
  EXPECT_EQ(m.vertices[1].color, (Color{1, 0, 0, 0.5f}));  // shape colour times the tint
  EXPECT_EQ(m.vertices.back().color, (Color{0, 0, 1, 0.25f}));
  r.setFlipX(true);
  // Mirrored about the sprite's own origin, then scaled and moved: -2 * 2 + 10 = 6.
  EXPECT_EQ(mesh().vertices[1].position, (Vec2{6, 0}));
  r.setFlipY(true);
  EXPECT_EQ(mesh().vertices[5].position, (Vec2{10, -4}));  // polygon point (0, 2)
  EXPECT_EQ(RenderSystem::of(e).buildList().items.at(0).texture, nullptr);

  r.setSprite(e.assets().load<Sprite>("Sprites/Helmet"));
  const DrawItem item = RenderSystem::of(e).buildList().items.at(0);
  EXPECT_EQ(item.texture, r.sprite().get());
  EXPECT_EQ(item.mesh.vertices.size(), 4u);
}

}  // namespace tf
