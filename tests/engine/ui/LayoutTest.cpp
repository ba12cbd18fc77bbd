#include "UiTesting.h"

#include "../render/RenderTesting.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf {
namespace {

void expectRect(const Rect& got, const Rect& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
  EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

}  // namespace

TEST(Canvases, ScaleToTheScreenFromTheReferenceResolution) {
  struct Case {
    Vec2 screen, reference;
    float match, scale;
    bool expand = false;
  } cases[] = {
      {{1920, 1080}, {1920, 1080}, 0.5f, 1},
      {{960, 540}, {1920, 1080}, 0.3f, 0.5f},
      {{2340, 1080}, {1920, 1080}, 1, 1},  // match the height: a wider phone shows more
      {{2340, 1080}, {1920, 1080}, 0, 2340.0f / 1920},
      {{1600, 1200}, {800, 300}, 0.5f, 2.8284271f},  // halfway between 2 and 4, geometrically: √8
      // Expanding, the whole reference stays on screen: the narrower way decides.
      {{2340, 1080}, {1920, 1080}, 0, 1, true},
      {{1024, 768}, {1920, 1080}, 1, 1024.0f / 1920, true},
      {{3840, 2160}, {1920, 1080}, 0.5f, 2, true},
  };
  for (const Case& c : cases) {
    Engine e;
    registerUiModule(e);
    Input::of(e).setScreenSize(c.screen);
    auto& canvas = e.scene().createGameObject("c").addComponent<Canvas>();
    canvas.setReferenceResolution(c.reference);
    canvas.setMatchWidthOrHeight(c.match);
    canvas.setExpands(c.expand);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(canvas.size().x * canvas.scaleFactor(), c.screen.x, 1e-2f);
  }
}

TEST(RectTransforms, StretchAndKeepToTheirAnchorsOnAnotherScreen) {
  Engine e;
  registerUiModule(e);
  Input::of(e).setScreenSize({1200, 600});  // wider than the 800 × 600 the screen was made for
  auto& canvas = e.scene().createGameObject("Canvas").addComponent<Canvas>();
  canvas.setReferenceResolution({800, 600});
  canvas.setMatchWidthOrHeight(1);
  GameObject& root = canvas.gameObject();

  GameObject& back = testing::widget(e, root, "Back", {0, 0}, {-40, -40});
  back.getComponent<RectTransform>()->setAnchors({0, 0}, {1, 1});
  // Authored 20 units in from the top-right corner of the 800 × 600 layout.
  GameObject& corner = testing::widget(e, root, "Pause", {400 - 20 - 50, 300 - 20 - 25}, {100, 50});
  corner.getComponent<RectTransform>()->setAnchors({1, 1}, {1, 1});
  GameObject& centred = testing::widget(e, root, "Title", {0, 200}, {300, 80});
  canvas.layout();

  expectRect(back.getComponent<RectTransform>()->screenRect(), {20, 20, 1160, 560}, "stretched");
  expectRect(corner.getComponent<RectTransform>()->screenRect(), {1200 - 20 - 100, 600 - 20 - 50, 100, 50}, "corner");
  expectRect(centred.getComponent<RectTransform>()->screenRect(), {600 - 150, 500 - 40, 300, 80}, "centre");
  EXPECT_EQ(corner.getComponent<RectTransform>()->anchoredPosition(), (Vec2{-70, -45}));

  // Moving a widget through its transform sticks; laying out again does not undo it.
  corner.transform().setLocalPosition(corner.transform().localPosition() + Vec3{0, -100, 0});
  canvas.layout();
  EXPECT_NEAR(corner.getComponent<RectTransform>()->screenRect().y, 600 - 20 - 50 - 100, 1e-3f);

  // A copy of the live widget is already in this screen's layout and is not moved again.
  GameObject& copy = e.scene().instantiate(corner, &root);
  canvas.layout();
  expectRect(copy.getComponent<RectTransform>()->screenRect(), corner.getComponent<RectTransform>()->screenRect(),
             "copy");

  // The screen turns: the corner widget follows its corner.
  Input::of(e).setScreenSize({600, 600});
  canvas.layout();
  EXPECT_NEAR(corner.getComponent<RectTransform>()->screenRect().max().x, 600 - 20, 1e-3f);
}

TEST(Sliders, TheFillCoversTheValuesShareOfTheBar) {
  Engine e;
  Canvas& canvas = testing::makeCanvas(e);
  GameObject& bar = testing::widget(e, canvas.gameObject(), "Stamina", {0, 0}, {400, 20});
  GameObject& fill = testing::widget(e, bar, "Fill", {0, 0}, {0, 0});
  auto* fillRect = fill.getComponent<RectTransform>();
  fillRect->setAnchors({0, 0}, {1, 1});
  fillRect->setPivot({0, 0.5f});
  fill.transform().setLocalPosition({-200, 0, 0});
  auto& slider = bar.addComponent<Slider>();
  slider.setFillRect(fillRect);

  slider.setValue(0.25f);
  canvas.layout();
  const Rect barRect = bar.getComponent<RectTransform>()->screenRect();
  const Rect fillScreen = fillRect->screenRect();
  EXPECT_NEAR(fillScreen.x, barRect.x, 1e-3f);
  EXPECT_NEAR(fillScreen.width, barRect.width / 4, 1e-3f);
  slider.setValue(7);
  EXPECT_EQ(slider.value(), 1);
  EXPECT_NEAR(fillRect->screenRect().width, barRect.width, 1e-3f);
  slider.setRange(0, 100);
  slider.setValue(30);
  EXPECT_NEAR(fillRect->screenRect().width, barRect.width * 0.3f, 1e-3f);
}

TEST(CanvasDrawing, ImagesAndTextsDrawOverTheWorldInScreenPixels) {
  Engine e(testing::uiFixtures());
  Canvas& canvas = testing::makeCanvas(e);
  canvas.setReferenceResolution({400, 300});  // every canvas unit is two pixels
  GameObject& world = e.scene().createGameObject("Rock");
  world.setSortingLayer("Default");
  world.addComponent<SpriteRenderer>().setSortingOrder(1000);
  GameObject& bar = testing::widget(e, canvas.gameObject(), "Bar", {0, 0}, {100, 10});
  bar.getComponent<Image>()->setFillAmount(0.5f);
  bar.getComponent<Image>()->setColor({0, 1, 0, 1});
  GameObject& label = e.scene().createGameObject("Label", &canvas.gameObject());
  label.addComponent<RectTransform>().setSizeDelta({100, 20});
  label.transform().setLocalPosition({0, 50, 0});
  auto& text = label.addComponent<Text>();
  text.setText("Hunt");
  text.setFontSize(12);
  text.setAlignment(TextAlignment::MiddleCenter);

  RenderList list = RenderSystem::of(e).buildList();
  ASSERT_EQ(list.items.size(), 2u);  // a sprite renderer with no sprite draws nothing
  const DrawItem& image = list.items[0];
  EXPECT_EQ(image.space, DrawSpace::Screen);
  EXPECT_TRUE(image.overlay);
  EXPECT_NEAR(testing::meshArea(image.mesh), 200 * 20 / 2.0f, 1e-2f);  // half of 200 × 20 pixels
  EXPECT_EQ(image.mesh.vertices[0].position, (Vec2{300, 290}));
  EXPECT_EQ(image.mesh.vertices[0].color, (Color{0, 1, 0, 1}));
  const DrawItem& words = list.items[1];
  ASSERT_TRUE(words.text);
  EXPECT_EQ(words.text->text, "Hunt");
  EXPECT_FLOAT_EQ(words.text->fontSize, 24);
  expectRect(words.text->rect, {300, 380, 200, 40}, "text");
  EXPECT_EQ(words.text->alignment, TextAlignment::MiddleCenter);

  label.transform().setLocalScale({0.5f, 0.5f, 1});  // a growing damage number
  EXPECT_FLOAT_EQ(RenderSystem::of(e).buildList().items[1].text->fontSize, 12);
  label.setActive(false);
  EXPECT_EQ(RenderSystem::of(e).buildList().items.size(), 1u);
}

TEST(CameraCanvases, WidgetsHaveWorldPlacesUnderTheCamera) {
  Engine e(testing::uiFixtures());
  registerUiModule(e);
  Input::of(e).setScreenSize({1600, 900});
  GameObject& camObject = e.scene().createGameObject("Camera");
  camObject.transform().setPosition({30, 2, -10});
  auto& cam = camObject.addComponent<Camera>();
  cam.setOrthographicSize(4.5f);
  auto& canvas = e.scene().createGameObject("Hub").addComponent<Canvas>();
  canvas.setRenderMode(Canvas::RenderMode::Camera);
  canvas.setReferenceResolution({1600, 900});
  canvas.gameObject().setSortingLayer("Default");
  canvas.layout();
  GameObject& stand = testing::widget(e, canvas.gameObject(), "Stand", {400, 0}, {100, 100});
  canvas.layout();

  // A world object put at the stand's world position shows where the stand is on screen.
  const Vec3 standWorld = stand.transform().position();
  EXPECT_NEAR(cam.worldToScreenPoint(standWorld).x, 1200, 1e-2f);
  EXPECT_NEAR(cam.worldToScreenPoint(standWorld).y, 450, 1e-2f);
  expectRect(stand.getComponent<RectTransform>()->screenRect(), {1150, 400, 100, 100}, "stand");

  // A drag of dy pixels moves a carousel box by dy × world units per pixel, and on screen
  // the box moves by exactly dy.
  const float unitPerPixel = Vec3::distance(cam.screenToWorldPoint({0, 0, 0}), cam.screenToWorldPoint({1, 0, 0}));
  stand.transform().translate({0, 37 * unitPerPixel, 0});
  EXPECT_NEAR(stand.getComponent<RectTransform>()->screenRect().y, 437, 1e-2f);

  // It sorts with the world by its sorting layer rather than drawing over everything.
  GameObject& fg = e.scene().createGameObject("Foreground");
  fg.setSortingLayer("Foreground");
  fg.addComponent<SpriteRenderer>().setSprite(std::make_shared<Sprite>("dot", Mesh{}, ""));
  const RenderList list = RenderSystem::of(e).buildList();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0].source, &stand);
  EXPECT_FALSE(list.items[0].overlay);
}

TEST(RectTransforms, LayingOutAgainFollowsWhatChangedSinceTheLastLayout) {
  Engine e;
  Canvas& canvas = testing::makeCanvas(e);
  canvas.setMatchWidthOrHeight(1);
  GameObject& root = canvas.gameObject();
  GameObject& panel = testing::widget(e, root, "Panel", {0, 0}, {400, 200});
  GameObject& other = testing::widget(e, root, "Other", {0, 0}, {200, 200});
  // In the panel's top-right corner: its anchor point sits half the panel's size from the centre.
  GameObject& badge = testing::widget(e, panel, "Badge", {150, 50}, {20, 20});
  badge.getComponent<RectTransform>()->setAnchors({1, 1}, {1, 1});
  canvas.layout();
  canvas.layout();
  EXPECT_EQ(badge.transform().localPosition(), (Vec3{150, 50, 0}));  // nothing changed: nothing moves

  struct Step {
    const char* what;
    std::function<void()> change;
    Vec2 badgeAt;
  } steps[] = {
      {"the panel grows",
       [&] {
         panel.getComponent<RectTransform>()->setSizeDelta({600, 200});
       },
       {250, 50}},
      {"the panel stretches across the canvas",
       [&] {
         auto* rt = panel.getComponent<RectTransform>();
         rt->setAnchors({0, 0}, {1, 0});
         rt->setSizeDelta({0, 200});
       },
       {350, 50}},
      {"the screen widens",
       [&] {
         Input::of(e).setScreenSize({1600, 600});
       },
       {750, 50}},
      {"the badge moves to a smaller panel", [&] { badge.setParent(&other, false); }, {50, 50}},
      {"the small panel's rectangle goes",
       [&] {
         e.scene().destroy(*other.getComponent<RectTransform>());
         e.runFrames(1);
       },
       {-150, -150}},
  };
  for (const Step& s : steps) {
    s.change();
    canvas.layout();
    EXPECT_EQ(badge.transform().localPosition().xy(), s.badgeAt) << s.what;
  }

  // A widget made after a layout, authored for the reference screen, is placed by the next one.
  GameObject& late = testing::widget(e, panel, "Late", {150, 50}, {20, 20});
  late.getComponent<RectTransform>()->setAnchors({1, 1}, {1, 1});
  canvas.layout();
  EXPECT_EQ(late.transform().localPosition().xy(), (Vec2{550, 50}));
}

}  // namespace tf

namespace tf {

TEST(Texts, AskForTheirSizeAndLeastSizeInScreenPixels) {
  struct Case {
    float least;  // as the asset sets it; 0 for none
    float pixels, leastPixels;
  } cases[] = {{0, 40, 20}, {16, 40, 32}};
  for (const Case& c : cases) {
    Engine e;
    registerUiModule(e);
    Input::of(e).setScreenSize({1600, 1200});  // twice the canvas's 800 × 600
    auto& canvas = e.scene().createGameObject("Canvas").addComponent<Canvas>();
    canvas.setReferenceResolution({800, 600});
    GameObject& box = testing::widget(e, canvas.gameObject(), "Label", {0, 0}, {200, 50});
    auto& text = box.addComponent<Text>();
    text.setFontSize(20);
    text.setMinFontSize(c.least);
    EXPECT_FALSE(text.layout());  // nothing to draw yet
    text.setText("Hunt Board");
    canvas.layout();
    const std::optional<TextDraw> draw = text.layout();
    ASSERT_TRUE(draw);
    EXPECT_NEAR(draw->fontSize, c.pixels, 1e-3f);
    EXPECT_NEAR(draw->minFontSize, c.leastPixels, 1e-3f);  // by default half the size
    EXPECT_NEAR(draw->rect.width, 400, 1e-3f);
  }
}

}  // namespace tf
