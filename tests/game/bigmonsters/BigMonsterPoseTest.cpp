// What a player sees of a big or legendary monster's attacks: every attack's wind-up pose (for a
// legendary monster's beams, launchers and strikes, the attack under way) is drawn apart from the
// monster at rest, and the rage shows; no two share an outline. The pictures are written to a folder (printed) so
// that they can be looked at.
#include "engine/animation/Animator.h"
#include "engine/character/CharacterController2D.h"
#include "engine/platform/OffscreenRun.h"
#include "game/monsters/MonsterBehaviour.h"
#include "tests/PictureFile.h"
#include "tests/TempFolder.h"
#include "tests/game/bigmonsters/BigRoster.h"
#include "tests/game/monsters/DamagePhone.h"
#include "tests/game/monsters/PictureDiff.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

namespace tf::test {
namespace {

struct BigMonsterPoses : ::testing::TestWithParam<BigMonster> {};

TEST_P(BigMonsterPoses, EveryAttackWindsUpVisiblyAndTheRageShows) {
  const BigMonster& monster = GetParam();
  DamagePhone phone("poses");
  phone.network->registerPrefab(phone.engine.assets().load<Prefab>(monster.prefab));
  ASSERT_TRUE(phone.boot());
  phone.hunt(-6);
  const std::filesystem::path folder = freshTempFolder("big-poses-" + monster.name());
  std::cout << "pictures in " << folder << "\n";
  const Vec2 size{640, 360};
  for (const BigPose& p : monster.poses) {
    GameObject& go = phone.network->instantiate(*phone.network->findPrefab(monster.prefab));
    go.transform().setPosition({1, 0, 0});
    auto& m = *go.getComponent<MonsterBehaviour>();
    m.controller->Flip();
    m.autoStub = true;
    phone.network->spawn(go);
    const auto rest = folder / (std::string(p.word) + "-rest.png");
    const auto windup = folder / (std::string(p.word) + ".png");
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, size, 30, rest));
    m.getComponent<Animator>()->setBool(p.word, true);
    if (std::string(p.word) == "Rage") m.inRage = true;
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, size, static_cast<int>(p.windup * 60), windup));
    const Picture a = loadPicture(rest), b = loadPicture(windup);
    ASSERT_TRUE(a && b);
    // The monster covers about a tenth of the picture; its wind-up moves a good part of it.
    EXPECT_GT(changedPixels(*a, *b), static_cast<long>(size.x * size.y * 0.01)) << p.word;
    phone.engine.scene().destroy(go);
    phone.engine.runFrames(2);
  }
}

// A recoloured body would cast the same shadow: at rest, no two large monsters may share more
// than two thirds of their outlines.
TEST(BigMonsterSilhouettes, NoTwoLargeMonstersShareAnOutline) {
  const std::vector<BigMonster> roster = largeRoster();
  DamagePhone phone("outlines");
  for (const BigMonster& m : roster) phone.network->registerPrefab(phone.engine.assets().load<Prefab>(m.prefab));
  ASSERT_TRUE(phone.boot());
  phone.hunt(-6);
  const std::filesystem::path folder = freshTempFolder("big-outlines");
  const Vec2 size{640, 360};
  std::vector<std::vector<bool>> outlines;
  for (const BigMonster& m : roster) {
    const auto before = folder / (m.name() + "-before.png");  // the scene as it is without it
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, size, 30, before));
    const Picture empty = loadPicture(before);
    ASSERT_TRUE(empty);
    GameObject& go = phone.network->instantiate(*phone.network->findPrefab(m.prefab));
    go.transform().setPosition({1, 0, 0});
    go.getComponent<MonsterBehaviour>()->autoStub = true;
    phone.network->spawn(go);
    const auto file = folder / (m.name() + ".png");
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, size, 30, file));
    const Picture with = loadPicture(file);
    ASSERT_TRUE(with);
    outlines.push_back(silhouette(*empty, *with));
    phone.engine.scene().destroy(go);
    phone.engine.runFrames(2);
  }
  for (std::size_t i = 0; i < outlines.size(); ++i)
    for (std::size_t j = i + 1; j < outlines.size(); ++j) {
      EXPECT_LT(sharedOutline(outlines[i], outlines[j]), 2.0 / 3.0) << roster[i].prefab << " and " << roster[j].prefab;
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, BigMonsterPoses, ::testing::ValuesIn(largeRoster()),
                         [](const ::testing::TestParamInfo<BigMonster>& info) { return info.param.name(); });

}  // namespace
}  // namespace tf::test
