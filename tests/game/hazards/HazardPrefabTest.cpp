// Every hazard template the monsters will use loads with the game's classes, and each hazard
// class has a template that carries it.
#include "tests/game/monsters/DamagePhone.h"

#include "engine/assets/AssetError.h"

#include <gtest/gtest.h>

#include <set>

namespace tf::test {
namespace {

// Paths are returned relative to the asset folder, without extension and with forward slashes,
// which is the form load<Prefab> takes, such as Hazards/Rock/FallingRock. A missing Hazards folder
// makes the iterator throw.
std::vector<std::string> hazardPrefabs() {
  std::vector<std::string> out;
  const std::filesystem::path root = std::filesystem::path(TF_ASSET_DIR);
  for (const auto& e : std::filesystem::recursive_directory_iterator(root / "Hazards"))
    if (e.path().extension() == ".prefab") {
      std::string rel = std::filesystem::relative(e.path(), root).replace_extension().generic_string();
      out.push_back(rel);
    }
  // Directory order is unspecified, so sorting keeps the order of loads and failures the same on
  // each machine.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(HazardPrefabs, EveryTemplateLoadsAndEveryHazardClassHasOne) {
  DamagePhone phone("hazard-prefabs");
  std::set<std::string> classes;
  const std::vector<std::string> paths = hazardPrefabs();
  // With no paths the loop below would pass without having loaded anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::shared_ptr<const Prefab> p;
    ASSERT_NO_THROW(p = phone.engine.assets().load<Prefab>(path));
    ASSERT_TRUE(p);
    // Walks the whole tree with a stack, because a hazard class may sit on a child instead of the
    // root.
    std::vector<const GameObject*> todo{&p->root()};
    while (!todo.empty()) {
      const GameObject* g = todo.back();
      todo.pop_back();
      for (const auto& c : g->components()) classes.insert(c->typeName());
      for (std::size_t i = 0; i < g->childCount(); ++i) todo.push_back(g->child(i));
    }
  }
  // A class passes if at least one template carries it, and EXPECT lets one run report all that
  // are absent.
  for (const char* c : {"DamagePlayerObject", "RayCastDamageObject", "flameThrowerDamge", "LongLazerMovement",
                        "AOeDamageScript", "ComplexDisperseBullet", "ThrowrableObject", "objectsShootOut", "shootOut",
                        "moveForwardBullet", "simpleDisperse", "throwObject", "selfDestory", "effect"})
    EXPECT_TRUE(classes.count(c)) << c << " has no template";
}

}  // namespace
}  // namespace tf::test
