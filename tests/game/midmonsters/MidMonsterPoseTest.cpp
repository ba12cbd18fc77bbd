// What a player sees of a mid-size monster: each attack's wind-up pose is drawn apart from the
// monster at rest, and no two mid-size monsters share an outline. The pictures are written to a
// folder (printed) so that they can be looked at.
#include "engine/animation/Animator.h"
#include "engine/character/CharacterController2D.h"
#include "engine/platform/OffscreenRun.h"
#include "game/monsters/midMonsterAttacker.h"
#include "tests/PictureFile.h"
#include "tests/TempFolder.h"
#include "tests/game/midmonsters/MidRoster.h"
#include "tests/game/monsters/DamagePhone.h"
#include "tests/game/monsters/PictureDiff.h"

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

namespace tf::test {
namespace {

constexpr const char* kWords[] = {"WeakAttack", "NormalAttack", "ChargeAttack"};
const Vec2 kSize{640, 360};

struct MidPictures : DamagePhone {
  explicit MidPictures(const std::string& name) : DamagePhone(name) {
    for (const MidMonster& m : midRoster()) network->registerPrefab(engine.assets().load<Prefab>(m.prefab));
  }
  // The monster at rest at x = 1, facing left, making no decisions of its own.
  midMonsterAttacker& place(const MidMonster& m) {
    GameObject& go = network->instantiate(*network->findPrefab(m.prefab));
    go.transform().setPosition({1, 0, 0});
    auto& b = *go.getComponent<midMonsterAttacker>();
    b.controller->Flip();
    b.autoStub = true;
    network->spawn(go);
    return b;
  }
  void remove(midMonsterAttacker& m) {
    engine.scene().destroy(m.gameObject());
    engine.runFrames(2);
  }
};

struct MidMonsterPoses : ::testing::TestWithParam<MidMonster> {};

TEST_P(MidMonsterPoses, EveryAttackWindsUpVisibly) {
  const MidMonster& monster = GetParam();
  MidPictures phone("poses");
  ASSERT_TRUE(phone.boot());
  phone.hunt(-6);
  const std::filesystem::path folder = freshTempFolder("mid-poses-" + monster.name());
  std::cout << "pictures in " << folder << "\n";
  for (int k = 0; k < 3; ++k) {
    midMonsterAttacker& m = phone.place(monster);
    const auto rest = folder / (std::string(kWords[k]) + "-rest.png");
    const auto windup = folder / (std::string(kWords[k]) + ".png");
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, kSize, 30, rest));
    m.startMovement(4 + k);
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, kSize, static_cast<int>(monster.windups[k] * 60), windup));
    const Picture a = loadPicture(rest), b = loadPicture(windup);
    ASSERT_TRUE(a && b);
    // A mid-size monster covers a little of the picture; its wind-up moves a good part of that.
    EXPECT_GT(changedPixels(*a, *b), static_cast<long>(kSize.x * kSize.y * 0.004)) << kWords[k];
    phone.remove(m);
  }
}

// A recoloured body would cast the same shadow: at rest, no two mid-size monsters may share more
// than two thirds of their outlines.
TEST(MidMonsterSilhouettes, NoTwoMidSizeMonstersShareAnOutline) {
  MidPictures phone("outlines");
  ASSERT_TRUE(phone.boot());
  phone.hunt(-6);
  const std::filesystem::path folder = freshTempFolder("mid-outlines");
  std::cout << "pictures in " << folder << "\n";
  std::vector<std::vector<bool>> outlines;
  for (const MidMonster& m : midRoster()) {
    const auto before = folder / (m.name() + "-before.png");
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, kSize, 30, before));
    const Picture empty = loadPicture(before);
    ASSERT_TRUE(empty);
    midMonsterAttacker& b = phone.place(m);
    const auto file = folder / (m.name() + ".png");
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, kSize, 30, file));
    const Picture with = loadPicture(file);
    ASSERT_TRUE(with);
    outlines.push_back(silhouette(*empty, *with));
    phone.remove(b);
  }
  const auto& roster = midRoster();
  for (std::size_t i = 0; i < outlines.size(); ++i)
    for (std::size_t j = i + 1; j < outlines.size(); ++j)
      EXPECT_LT(sharedOutline(outlines[i], outlines[j]), 2.0 / 3.0) << roster[i].prefab << " and " << roster[j].prefab;
}

INSTANTIATE_TEST_SUITE_P(Roster, MidMonsterPoses, ::testing::ValuesIn(midRoster()),
                         [](const ::testing::TestParamInfo<MidMonster>& info) { return info.param.name(); });

}  // namespace
}  // namespace tf::test
