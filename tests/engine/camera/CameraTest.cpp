/*
 * Checks camera coordinate conversions, the choice of main camera, target following and shake,
 * each against an engine built for that test. A camera is set up through a shared helper, frames
 * are run where behaviour needs time, and results are read back as world, screen or viewport
 * points. Screen and viewport coordinates start at the bottom left. The follow and shake tests
 * rely on the default frame length of a sixtieth of a second, so their frame counts stand for
 * seconds.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraModule.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/CameraShakeSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

void expectNear(Vec3 a, Vec3 b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Registers the camera module before adding the component, so call it once per engine. The size is
// half the height of the view in world units. The camera belongs to the engine's scene, so the
// returned reference must not outlive the engine.
Camera& makeCamera(Engine& e, Vec3 at, float size) {
  registerCameraModule(e);
  GameObject& go = e.scene().createGameObject("Main Camera");
  go.transform().setPosition(at);
  auto& cam = go.addComponent<Camera>();
  cam.setOrthographicSize(size);
  return cam;
}

}  // namespace

// Half the height is 4.5 and the aspect 16/9, so half the width is 8 and the view spans x 2 to 18
// and y 0.5 to 9.5. The z passed in is a distance from the camera: 10 in front of z -10 gives
// world z 0. Nine units over 900 pixels give 0.01 per pixel.
TEST(CameraConversions, KnownPointsOfTheView) {
  Engine e;
  Input::of(e).setScreenSize({1600, 900});
  Camera& cam = makeCamera(e, {10, 5, -10}, 4.5f);
  EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9);
  expectNear(cam.screenToWorldPoint({0, 0, 0}), {10 - 8, 5 - 4.5f, -10}, 1e-4f, "bottom left");
  expectNear(cam.screenToWorldPoint({1600, 900, 10}), {18, 9.5f, 0}, 1e-4f, "top right, z as a distance");
  expectNear(cam.viewportToWorldPoint({0.5f, 0.5f, 0}), {10, 5, -10}, 1e-5f, "centre");
  // World units per pixel: what the hub's carousels multiply drags by.
  const float perPixel = Vec3::distance(cam.screenToWorldPoint({0, 0, 0}), cam.screenToWorldPoint({1, 0, 0}));
  EXPECT_NEAR(perPixel, 0.01f, 1e-6f);
  EXPECT_NEAR(cam.worldUnitsPerPixel(), perPixel, 1e-6f);
}

TEST(CameraConversions, RoundTripsForEveryViewport) {
  struct Case {
    Vec2 screen;
    Vec3 position;
    float size;
    Rect viewport;
  } cases[] = {
      {{1920, 1080}, {0, 0, -10}, 5, {0, 0, 1, 1}},
      {{2340, 1080}, {-37.5f, 12, -10}, 6, {0, 0, 1, 1}},
      {{800, 600}, {3, -2, 0}, 7.7f, {0.5f, 0, 0.5f, 1}},  // the right half of the screen
      {{1280, 720}, {100, 0, -1}, 2, {0.1f, 0.2f, 0.3f, 0.5f}},
  };
  // Some points lie outside the screen or the camera's rect, so the conversions must extrapolate
  // and not clamp, or the round trip would fail.
  const Vec3 points[] = {{0, 0, 0}, {17, 3, 0}, {640, 360, 5}, {1919, 1079, 0}, {-50, 2000, 1}};
  for (const Case& c : cases) {
    Engine e;
    Input::of(e).setScreenSize(c.screen);
    Camera& cam = makeCamera(e, c.position, c.size);
    cam.setViewport(c.viewport);
    // The aspect comes from the camera's part of the screen, not the whole: 800x600 with the right
    // half gives 400 / 600, about 0.667.
    EXPECT_NEAR(cam.aspect(), c.screen.x * c.viewport.width / (c.screen.y * c.viewport.height), 1e-5f);
    for (Vec3 p : points) {
      const Vec3 world = cam.screenToWorldPoint(p);
      expectNear(cam.worldToScreenPoint(world), p, 2e-2f, "screen → world → screen");
      const Vec3 v = cam.screenToViewportPoint(p);
      expectNear(cam.viewportToScreenPoint(v), p, 1e-2f, "screen → viewport → screen");
      expectNear(cam.worldToViewportPoint(world), v, 1e-5f, "world → viewport agrees");
    }
    // The corners of the camera's rect are viewport 0 and 1.
    const Rect px = cam.pixelRect();
    expectNear(cam.screenToViewportPoint({px.x, px.y, 0}), {0, 0, 0}, 1e-5f, "rect origin");
    expectNear(cam.screenToViewportPoint({px.x + px.width, px.y + px.height, 0}), {1, 1, 0}, 1e-5f, "rect end");
  }
}

// With both cameras usable the earlier one wins. An inactive object or a disabled component takes
// a camera out of the choice, and null is the answer when none is left.
TEST(MainCamera, MarkedCameraFirstThenAnyEnabledOne) {
  Engine e;
  registerCameraModule(e);
  EXPECT_EQ(Camera::main(e), nullptr);
  GameObject& a = e.scene().createGameObject("A");
  auto& first = a.addComponent<Camera>();
  GameObject& b = e.scene().createGameObject("B");
  auto& second = b.addComponent<Camera>();
  EXPECT_EQ(Camera::main(e), &first);
  a.setActive(false);
  EXPECT_EQ(Camera::main(e), &second);
  a.setActive(true);
  second.setEnabled(false);
  EXPECT_EQ(Camera::main(e), &first);
  e.scene().destroy(a);
  // Destruction takes effect during a frame, so one must run before the look-up; the second camera
  // is still disabled, which leaves none.
  e.frame();
  EXPECT_EQ(Camera::main(e), nullptr);
}

TEST(FollowCameras, HoldTheTargetAtTheRequestedScreenPosition) {
  Engine e;
  Input::of(e).setScreenSize({1920, 1080});
  Camera& cam = makeCamera(e, {0, 0, -10}, 5);
  auto& follow = cam.gameObject().addComponent<FollowCamera>();
  GameObject& player = e.scene().createGameObject("Player");
  player.transform().setPosition({4, 1, 0});
  follow.setFollow(&player.transform());
  follow.setScreenX(0.2f);
  follow.setScreenY(0.4f);
  // The follow component's size replaces the camera's 5. The view is then 12 high and about 21.33
  // wide, so a player at (4, 1) held at (0.2, 0.4) puts the camera near (10.4, 2.2).
  follow.setOrthographicSize(6);

  e.frame();  // the first follow snaps
  const auto onScreen = [&] { return cam.worldToViewportPoint(player.transform().position()); };
  EXPECT_NEAR(onScreen().x, 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(cam.orthographicSize(), 6);

  // Running right, the damped camera lags: the player drifts right of its mark.
  for (int i = 0; i < 60; ++i) {
    player.transform().translate({0.3f, 0, 0});
    e.frame();
  }
  // A drift from 0.2 to 0.25 means the camera trails by more than about 1.07 units; staying under
  // 1 means the player has not left the view.
  EXPECT_GT(onScreen().x, 0.25f);
  EXPECT_LT(onScreen().x, 1.0f);
  e.runFrames(240);  // settles once the player stops
  EXPECT_NEAR(onScreen().x, 0.2f, 1e-3f);
  EXPECT_NEAR(onScreen().y, 0.4f, 1e-3f);

  // The game reframes by moving the mark; the camera follows it there.
  follow.setScreenX(0.8f);
  e.runFrames(240);
  EXPECT_NEAR(onScreen().x, 0.8f, 1e-3f);
  EXPECT_NEAR(cam.transform().position().z, -10, 1e-6f);
}

TEST(CameraShakes, OffsetTheViewAndDecayToZero) {
  Engine e;
  Camera& cam = makeCamera(e, {0, 0, -10}, 5);
  GameObject& monster = e.scene().createGameObject("Monster");
  auto& source = monster.addComponent<CameraShakeSource>();
  source.force = 0.5f;
  source.duration = 0.6f;
  source.frequency = 10;
  e.frame();
  source.generateImpulse();

  // Peak offset over each tenth of a second: it grows no stronger and ends at exactly zero.
  float peaks[6] = {};
  // Six frames are one full swing at frequency 10, so each window holds a whole cycle and the
  // peaks can be compared. Thirty-six frames cover the 0.6 second duration.
  for (int f = 0; f < 36; ++f) {
    e.frame();
    const float y = std::fabs(cam.viewPosition().y);
    EXPECT_EQ(cam.viewPosition().x, 0);  // along the source's direction only
    EXPECT_LE(y, 0.5f + 1e-6f);
    peaks[f / 6] = std::max(peaks[f / 6], y);
  }
  EXPECT_GT(peaks[0], 0.2f);
  for (int w = 1; w < 6; ++w) EXPECT_LT(peaks[w], peaks[w - 1]) << "window " << w;
  // One more frame puts the clock clearly past the end, so the exact comparison below does not
  // hang on rounding in the last shaken frame.
  e.frame();
  EXPECT_EQ(cam.viewPosition(), (Vec3{0, 0, -10}));
  EXPECT_FALSE(CameraShake::of(e).shaking(e.time().frameTime()));
  EXPECT_EQ(cam.transform().position(), (Vec3{0, 0, -10}));  // the shake never moved the camera itself
}

TEST(CameraShakes, ImpulsesAddAndConversionsSeeTheShake) {
  Engine e;
  Camera& cam = makeCamera(e, {0, 0, -10}, 5);
  e.frame();
  const double t0 = e.time().frameTime();
  CameraShake::of(e).add({t0, 1, 0.25f, 1, {1, 0}});
  CameraShake::of(e).add({t0, 1, 0.25f, 1, {2, 0}});  // directions are normalised
  e.runFrames(15);                                    // a quarter period: sin is 1
  const float age = static_cast<float>(e.time().frameTime() - t0);
  // Both impulses follow force * (1 - age)^2 * sin(2 pi age). At age 0.25 that is 2 * 0.25 *
  // 0.5625 * 1, about 0.281; without normalising, the second would count double and give about
  // 0.42.
  const float expected = 2 * 0.25f * (1 - age) * (1 - age) * std::sin(2 * 3.14159265f * age);
  EXPECT_NEAR(cam.viewPosition().x, expected, 1e-5f);
  EXPECT_NEAR(cam.viewportToWorldPoint({0.5f, 0.5f, 0}).x, expected, 1e-5f);
}

}  // namespace tf
