/*
 * Drives a clip with bone keys through engine.frame and compares the resulting transforms with
 * poses known for given times. Bones are looked up by path below the animated object, so the tests
 * also cover a bone swapped for a new one and a path that leads nowhere. The play head sums the
 * frame lengths, so each expected pose depends on the frames run before it.
 */
#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Prefab.h"

namespace tf {
namespace {

class BoneTracks : public AnimatedObject {
 protected:
  GameObject& puppet() { return engine.assets().load<Prefab>("Prefabs/Puppet")->instantiate(engine.scene()); }
};

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(BoneTracks, KeysMoveTurnAndScaleChildrenAndLeaveUnkeyedChannelsAlone) {
  GameObject& go = puppet();  // Wave: 1 s loop; Arm moves and turns, Body scales, the root holds x = 5
  GameObject& arm = *go.find("Body/Arm");
  GameObject& body = *go.find("Body");
  // Each dt adds to the earlier ones, so row order matters: the head stands at 0.25, 0.5, 0.75 and
  // then 1.25 s.
  const struct {
    float dt;
    Vec3 armPosition;
    float armRotation;
    float bodyScale;
  } steps[] = {
      {0.25f, {0.5f, 1, 0}, 45, 1.5f},
      {0.25f, {1, 2, 0}, 90, 2},
      {0.25f, {1.5f, 3, 0}, 45, 2.5f},
      {0.5f, {0.5f, 1, 0}, 45, 1.5f},  // wrapped round to 0.25
  };
  for (const auto& s : steps) {
    engine.frame(s.dt);
    expectNear(arm.transform().localPosition(), s.armPosition, "arm position");
    EXPECT_NEAR(arm.transform().localRotation(), s.armRotation, 1e-3f);
    expectNear(arm.transform().localScale(), {2, 2, 1}, "arm scale has no keys");
    expectNear(body.transform().localScale(), {s.bodyScale, s.bodyScale, 1}, "body scale");
    expectNear(go.transform().localPosition(), {5, 0, 1}, "root position");
  }
}

TEST_F(BoneTracks, RebindFindsBonesThatWereReplaced) {
  GameObject& go = puppet();
  engine.frame(0.5f);
  GameObject& oldArm = *go.find("Body/Arm");
  engine.scene().destroy(oldArm);
  engine.frame(0.0f);
  // Name and parent together must give the path "Body/Arm" again.
  GameObject& newArm = engine.scene().createGameObject("Arm", go.find("Body"));
  go.getComponent<Animator>()->rebind();
  engine.frame(0.25f);
  // Without a restart the head would be at 0.75 s, where the arm belongs at (1.5, 3, 0); this is
  // the 0.25 s pose, so rebind also starts the clip over.
  expectNear(newArm.transform().localPosition(), {0.5f, 1, 0}, "the replacement arm is animated");
}

TEST_F(BoneTracks, AMissingBoneIsABrokenAsset) {
  GameObject& go = engine.scene().createGameObject("Hero");
  try {
    // Binding happens inside setController, so the error comes before any frame runs.
    go.addComponent<Animator>().setController(engine.assets().load<AnimatorController>("Animations/Wave"));
    FAIL() << "bound a clip to a bone that is not there";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("no bone \"Body/Arm\" under \"Hero\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tf
