// Loading a map (both waits), the layers around the camera (parallax, ground strips that grow
// with the zoom, endless clipping), the ambience fades and unloading.
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SplineSprite.h"
#include "game/monsters/EnvironmentState.h"
#include "tests/game/environment/MapPhone.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(EnvironmentPathTest, MapsOneToSevenHaveTheirOwnAndEveryOtherIndexTrains) {
  // The last four rows probe the fallback on both sides of the range 1 to 7: zero, the first index
  // above it, one further up and a negative one.
  const std::vector<std::pair<int, std::string>> cases{{1, "Environment/Forest/Forest"},
                                                       {2, "Environment/Cave/Cave"},
                                                       {3, "Environment/Swamp/Swamp"},
                                                       {4, "Environment/Desert/Desert"},
                                                       {5, "Environment/RainForest/RainForest"},
                                                       {6, "Environment/Volcano/Volcano"},
                                                       {7, "Environment/Snow/Snow"},
                                                       {0, "Environment/Training/TrainingGround"},
                                                       {8, "Environment/Training/TrainingGround"},
                                                       {12, "Environment/Training/TrainingGround"},
                                                       {-1, "Environment/Training/TrainingGround"}};
  for (const auto& [mode, path] : cases) EXPECT_EQ(EnvironmentController::environmentPath(mode), path) << mode;
}

TEST(EnvironmentLoadTest, MapZeroAndEightLoadTheTrainingGround) {
  // The object name is checked as well as the path, so this also proves that the fallback prefab
  // is really instantiated. Each mode gets its own phone, so no map is left over from the one
  // before.
  for (int mode : {0, 8, 9}) {
    MapPhone phone;
    ASSERT_TRUE(phone.load(mode, {})) << mode;
    ASSERT_TRUE(phone.environment->state) << mode;
    EXPECT_EQ(phone.environment->state->gameObject().name(), "TrainingGround") << mode;
  }
  MapPhone forest;
  ASSERT_TRUE(forest.load(1, {}));
  EXPECT_EQ(forest.environment->state->gameObject().name(), "Forest");
}

TEST(EnvironmentLoadTest, TheCurtainWaitsForTheMonsterTemplatesToo) {
  MapPhone phone;
  // Three templates load one after another; the map itself is in after one frame.
  phone.environment->loadEnvironment(
      1, {entry("Monsters/Alpha", 0, 0, 0), entry("Monsters/Beta", 0, 0, 0), entry("Monsters/Gamma", 0, 0, 0)});
  // Two frames are enough for the map but not for three templates in a row, so a curtain that
  // waited for the map alone would already be open here.
  phone.engine.runFrames(2);
  EXPECT_TRUE(phone.loading());
  EXPECT_FALSE(phone.environment->gamePlay);
  EXPECT_TRUE(phone.engine.runUntil([&] { return !phone.loading(); }, 20));
  EXPECT_TRUE(phone.enemies->isDoneloading);
  EXPECT_EQ(phone.enemies->enemeies.size(), 3u);
  EXPECT_TRUE(phone.environment->gamePlay);
}

TEST(EnvironmentLoadTest, LoadingTakesOverTheLayersAndSpansThemAroundTheCamera) {
  MapPhone phone;
  // The camera is moved off the origin before loading, so that anything placed around x 0 instead
  // of around the camera can show up.
  phone.view->transform().setPosition({2, 0, -10});
  ASSERT_TRUE(phone.load(1, {}));
  EnvironmentController& env = *phone.environment;
  ASSERT_EQ(env.envSprite.size(), 2u);
  // One entry per layer, in the order of envSprite: the first layer scrolls at half the player's
  // speed, and the second, at 0, is the ground strip.
  EXPECT_EQ(env.movementSpeed, (std::vector<float>{0.5f, 0}));
  ASSERT_EQ(env.environmentEffects.size(), 1u);
  EXPECT_TRUE(env.ground);
  const float half = EnvironmentController::shared(phone.engine).screenWorldHalfWidth;
  // The expected value is the world x of the view's right edge, not a distance measured from the
  // camera.
  EXPECT_FLOAT_EQ(half, phone.view->viewportToWorldPoint({1, 1, 0}).x);
  // The scales and heights the layers had at load are recorded, here 2 and 1 wide at heights 1 and
  // -5.5. The zoom test below expects the strip to return to its own pair.
  EXPECT_EQ(env.envSpriteScales, (std::vector<Vec3>{{2, 1, 1}, {1, 1, 1}}));
  EXPECT_EQ(env.envSpriteY, (std::vector<float>{1, -5.5f}));
}

// Tests that start with the forest map loaded. The raw pointers to the two layers are taken from
// envSprite after the load, so they must not be used once a test has unloaded the map.
class Running : public ::testing::Test {
 protected:
  MapPhone phone;
  SplineSprite* far = nullptr;
  SplineSprite* strip = nullptr;
  void SetUp() override {
    ASSERT_TRUE(phone.load(1, {}));
    far = phone.environment->envSprite[0].get();
    strip = phone.environment->envSprite[1].get();
  }
  float half() { return EnvironmentController::shared(phone.engine).screenWorldHalfWidth; }
};

TEST_F(Running, LayersScrollByTheirParallaxAndGroundStaysWithTheCamera) {
  // Start positions are read before the move, because the checks are about how far a layer travels
  // and not where the map put it.
  const float farX = far->transform().position().x;
  ParticleSystem& leaves = *phone.environment->environmentEffects[0];
  const float leavesX = leaves.transform().position().x;
  phone.hunter->setPosition({4, 0, 0});
  // The hunter moves 4 and the camera 6, so each result shows what a thing follows: the far layer
  // goes 4 * 0.5 = 2 and the leaves 4, while ground and border land on the camera's 6.
  phone.view->transform().setPosition({6, 0, -10});
  phone.engine.runFrames(1);
  EXPECT_FLOAT_EQ(far->transform().position().x, farX + 2);  // half the player's move
  EXPECT_FLOAT_EQ(leaves.transform().position().x, leavesX + 4);
  EXPECT_FLOAT_EQ(phone.environment->ground->position().x, 6);
  EXPECT_FLOAT_EQ(phone.environment->border->position().x, 6);
  EXPECT_FLOAT_EQ(strip->transform().position().x, 0);  // at the normal zoom the strip stays
  EXPECT_FLOAT_EQ(strip->transform().position().y, -5.5f);
  // Scrolling comes from the player's change since the last frame. If it used the position itself,
  // the layer would drift on while the hunter stands still.
  phone.engine.runFrames(1);  // no move, no scroll
  EXPECT_FLOAT_EQ(far->transform().position().x, farX + 2);
}

TEST_F(Running, AGroundStripGrowsAboutThePlayerWhenTheCameraZoomsOut) {
  // The half unit is deliberate: the expected shift below uses 10.0, so the player's x counts in
  // whole units. With k = 1.25 the strip moves to -(10 * 0.25) = -2.5, where 10.5 would give
  // -2.625 and miss the tolerance.
  phone.hunter->setPosition({10.5f, 0, 0});
  phone.camera->setOrthographicSize(7.5f);
  phone.engine.runFrames(1);
  const float k = 7.5f / 6;
  EXPECT_EQ(strip->transform().localScale(), (Vec3{k, k, k}));
  EXPECT_NEAR(strip->transform().position().x, -(10.0f * (k - 1)), 1e-4f);
  // With k = 1.25 this is -5.5 + 3 / 1.25 = -3.1, so the strip rises as the view grows.
  EXPECT_NEAR(strip->transform().position().y, -5.5f + 1.5f * 2 / k, 1e-4f);
  // Zooming back must restore scale and height in one frame, which a scale multiplied up from
  // frame to frame would not do.
  phone.camera->setOrthographicSize(6);
  phone.engine.runFrames(1);
  EXPECT_EQ(strip->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(strip->transform().position().y, -5.5f);
}

// World x of a strip's end points.
std::pair<float, float> ends(const SplineSprite& s) {
  // Spline points are local, so the scale applies before the position is added. With scale 2 at x
  // 3, a local x of -6.5 lies at 3 + 2 * -6.5 = -10.
  const float wx = s.transform().position().x, sx = s.transform().localScale().x;
  return {wx + sx * s.getPosition(0).x, wx + sx * s.getPosition(s.pointCount() - 1).x};
}

TEST(ClipSpriteShapeTest, AStripAlwaysReachesOneAndAHalfToThreeLengthsPastTheCamera) {
  MapPhone phone;
  for (float scale : {1.0f, 2.0f}) {
    GameObject& g = phone.engine.scene().createGameObject("Strip");
    // Away from the origin, and stretched in the second round, so that mixing up local and world x
    // breaks the bounds below.
    g.transform().setPosition({3, 0, 0});
    g.transform().setLocalScale({scale, 1, 1});
    SplineSprite& s = g.addComponent<SplineSprite>();
    const float length = 10;
    float cam = 0;
    // As a map load leaves it: one screen wide around the camera.
    s.insertPoint(0, {(cam - length - 3) / scale, 0.5f, 0});
    s.insertPoint(1, {(cam + length - 3) / scale, 0.5f, 0});
    // Across the map and back, faster than a dash. The points already inside can keep the far end
    // up to 4.5 lengths out until the next one passes; the near end never comes into view.
    for (int k = 0; k < 4000; ++k) {
      // The camera goes out to about x 800 and back, so points have to be added and dropped at
      // both ends.
      cam += k < 2000 ? 0.4f : -0.4f;
      EnvironmentController::clipSpriteShape(s, cam, length);
      const auto [first, last] = ends(s);
      // With length 10 the first point must stay between 15 and 45.5 units left of the camera, and
      // the last point as far to the right. The strip starts only 10 out, so the very first call
      // already has to extend it.
      ASSERT_LE(first, cam - 1.5f * length) << "scale " << scale << " frame " << k;
      ASSERT_GE(first, cam - 4.5f * length - 0.5f) << "scale " << scale << " frame " << k;
      ASSERT_GE(last, cam + 1.5f * length) << "scale " << scale << " frame " << k;
      ASSERT_LE(last, cam + 4.5f * length + 0.5f) << "scale " << scale << " frame " << k;
      // Points left behind must be removed; otherwise the count would grow along the whole run.
      ASSERT_LE(s.pointCount(), 6);
      ASSERT_EQ(s.getPosition(0).y, 0.5f);
    }
  }
}

TEST_F(Running, TheAmbienceFadesByAFixedStepEveryFrame) {
  EnvironmentState& state = *phone.environment->state;
  AudioSource& a = *state.ambiance;
  state.startAmbiance();
  // One frame passes before the first reading, so the ten frames that follow measure the steady
  // step: 0.02 / 10 = 0.002 a frame.
  phone.engine.runFrames(1);
  const float early = a.volume();
  phone.engine.runFrames(10);
  EXPECT_NEAR(a.volume(), early + 0.02f, 1e-4f);
  phone.engine.runFrames(200);
  // From silence to 0.3 takes about 150 steps, fewer than the 211 frames run so far. The tolerance
  // is just over one step, since the fade may stop a step to either side.
  EXPECT_NEAR(a.volume(), 0.3f, 0.0021f);
  const float full = a.volume();
  phone.engine.runFrames(10);
  EXPECT_EQ(a.volume(), full);
  state.endAmbiance();
  phone.engine.runFrames(1);
  const float falling = a.volume();
  phone.engine.runFrames(10);
  EXPECT_NEAR(a.volume(), falling - 0.02f, 1e-4f);
  phone.engine.runFrames(200);
  // An exact zero: 211 steps would take the volume well below it, so the fade has to end there.
  EXPECT_EQ(a.volume(), 0.0f);
}

TEST_F(Running, UnloadingPutsThingsBackAndASecondUnloadDoesNothing) {
  ASSERT_TRUE(phone.host());
  phone.environment->enemyController->enemeies.clear();
  EnvironmentController& env = *phone.environment;
  // Read before the unload, because this is the place the hunter has to be put back to from x 40.
  const Vec3 playerAt = env.originalPosPlayer;
  GameObject* map = &env.state->gameObject();
  phone.hunter->setPosition({40, 2, 0});
  env.unloadEnvironemnt();
  phone.engine.runFrames(1);
  EXPECT_FALSE(env.gamePlay);
  EXPECT_FALSE(env.ground);
  EXPECT_TRUE(env.envSprite.empty());
  EXPECT_EQ(phone.hunter->position(), playerAt);
  EXPECT_EQ(phone.engine.scene().find("Forest"), nullptr);
  (void)map;

  // Nothing loaded: the player stays where it is and the monsters stay too.
  phone.hunter->setPosition({40, 2, 0});
  // A monster under the enemy controller and one spawn point, so that a second unload which
  // cleared the controller would be noticed.
  GameObject& m = phone.engine.scene().createGameObject("Held", &phone.enemies->gameObject());
  m.addComponent<EnemyState>();
  phone.enemies->enemySpawnPoints = {{1, 0, 0}};
  env.unloadEnvironemnt();
  phone.engine.runFrames(1);
  EXPECT_EQ(phone.hunter->position(), (Vec3{40, 2, 0}));
  EXPECT_EQ(phone.monsters().size(), 1u);
  EXPECT_EQ(phone.enemies->enemySpawnPoints.size(), 1u);
}

}  // namespace
}  // namespace tf::test
