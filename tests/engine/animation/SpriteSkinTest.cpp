/*
 * Checks how a SpriteSkin gets its bones: through bind(), which picks them out of a skeleton list
 * by index, or from a prefab, whose references must resolve to transforms of the instantiated
 * copy.
 */
#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/animation/SpriteSkin.h"
#include "engine/assets/Prefab.h"

#include <stdexcept>

namespace tf {
namespace {

TEST(SpriteSkin, BindsRootAndBonesBySkeletonIndex) {
  Engine e;
  GameObject& character = e.scene().createGameObject("Character");
  std::vector<Ref<Transform>> skeleton;
  // Indices 0 to 12 exist, so 12 below is the last valid index and 13 the first invalid one.
  for (int i = 0; i < 13; ++i)
    skeleton.emplace_back(&e.scene().createGameObject("Bone" + std::to_string(i), &character).transform());
  auto& part = e.scene().createGameObject("Sleeve", &character).addComponent<SpriteSkin>();

  part.bind(skeleton, 3, {12, 0});
  EXPECT_EQ(part.rootBone.get(), skeleton[3].get());
  ASSERT_EQ(part.bones.size(), 2u);
  EXPECT_EQ(part.bones[0].get(), skeleton[12].get());
  EXPECT_EQ(part.bones[1].get(), skeleton[0].get());

  EXPECT_THROW(part.bind(skeleton, 13, {}), std::out_of_range);
  // Root 1 and bone 2 are valid and only -1 fails, so bind() has to check every index before it
  // assigns any, or the root would now be bone 1.
  EXPECT_THROW(part.bind(skeleton, 1, {2, -1}), std::out_of_range);
  EXPECT_EQ(part.rootBone.get(), skeleton[3].get());  // a failed bind changes nothing
  EXPECT_EQ(part.bones.size(), 2u);

  part.bind(skeleton, 5, {});
  EXPECT_EQ(part.rootBone.get(), skeleton[5].get());
  EXPECT_TRUE(part.bones.empty());
}

TEST(SpriteSkin, BindingsFromAPrefabPointIntoTheInstance) {
  Engine e(animationFixtures());
  registerAnimationModule(e);
  e.components().add<Recorder>("Recorder");
  GameObject& go = e.assets().load<Prefab>("Prefabs/Puppet")->instantiate(e.scene());
  auto* skin = go.find("Body/Arm/Hand")->getComponent<SpriteSkin>();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->rootBone.get(), &go.find("Body")->transform());
  ASSERT_EQ(skin->bones.size(), 2u);
  EXPECT_EQ(skin->bones[1].get(), &go.find("Body/Arm/Hand")->transform());
}

}  // namespace
}  // namespace tf
