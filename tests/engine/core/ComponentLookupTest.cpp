// Look-ups by type answer what a dynamic_cast of each candidate would, in the same order,
// however often they are asked and whatever changes in between.
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace tf {
namespace {

struct Target {
  virtual ~Target() = default;
  virtual int id() const = 0;
};
struct Padding {  // puts Target at another offset in Second than in First
  virtual ~Padding() = default;
  double pad[3] = {};
};
struct Plain : Component {};
struct First : Component, Target {
  int id() const override { return 1; }
};
struct Second : Component, Padding, Target {
  int id() const override { return 2; }
};
struct Derived : First {
  int id() const override { return 3; }
};

template <class T> std::vector<T*> byCast(const GameObject& go) {
  std::vector<T*> out;
  for (const auto& c : go.components())
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T> void expectAsCast(const GameObject& go) {
  const std::vector<T*> want = byCast<T>(go);
  EXPECT_EQ(go.getComponents<T>(), want) << go.name();
  EXPECT_EQ(go.getComponent<T>(), want.empty() ? nullptr : want.front()) << go.name();
}

std::vector<int> ids(const std::vector<Target*>& list) {
  std::vector<int> out;
  for (const Target* t : list) out.push_back(t->id());
  return out;
}

}  // namespace

TEST(ComponentLookups, AnswerAsADynamicCastOfEachComponentInOrder) {
  Engine e;
  GameObject& a = e.scene().createGameObject("a");
  a.addComponent<Plain>();
  a.addComponent<Second>();
  a.addComponent<First>();
  GameObject& b = e.scene().createGameObject("b", &a);
  b.addComponent<Derived>();
  b.addComponent<First>();
  GameObject& c = e.scene().createGameObject("c", &a);
  c.addComponent<Plain>();
  for (int round = 0; round < 2; ++round) {  // the second round answers from what the first worked out
    for (const GameObject* go : {&a, &b, &c}) {
      expectAsCast<Target>(*go);
      expectAsCast<First>(*go);
      expectAsCast<Second>(*go);
      expectAsCast<Derived>(*go);
      expectAsCast<Plain>(*go);
      expectAsCast<Component>(*go);
    }
    // An interface found at another offset still calls into its own object.
    EXPECT_EQ(ids(a.getComponents<Target>()), (std::vector<int>{2, 1}));
    EXPECT_EQ(ids(a.getComponentsInChildren<Target>()), (std::vector<int>{2, 1, 3, 1}));
    EXPECT_EQ(b.getComponentInParent<Second>(), a.getComponent<Second>());
    EXPECT_EQ(c.getComponentInChildren<Target>(), nullptr);
  }
}

TEST(ComponentLookups, FindByTypeFollowsTheLiveObjects) {
  Engine e;
  GameObject& a = e.scene().createGameObject("a");
  a.addComponent<Second>();
  auto& firstOfA = a.addComponent<First>();
  GameObject& b = e.scene().createGameObject("b");
  b.addComponent<Derived>();
  Scene& s = e.scene();
  EXPECT_EQ(ids(s.findObjectsOfType<Target>()), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(s.findObjectOfType<First>(), &firstOfA);

  GameObject& c = s.createGameObject("c");
  c.addComponent<Second>();
  EXPECT_EQ(ids(s.findObjectsOfType<Target>()), (std::vector<int>{2, 1, 3, 2}));

  s.destroy(firstOfA);
  e.runFrames(1);
  EXPECT_EQ(ids(s.findObjectsOfType<Target>()), (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(s.findObjectOfType<First>()->id(), 3);  // the Derived is a First too

  b.setActive(false);
  EXPECT_EQ(ids(s.findObjectsOfType<Target>()), (std::vector<int>{2, 2}));
  EXPECT_EQ(ids(s.findObjectsOfType<Target>(true)), (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(s.findObjectOfType<First>(), nullptr);

  s.destroy(a);
  e.runFrames(1);
  EXPECT_EQ(ids(s.findObjectsOfType<Target>(true)), (std::vector<int>{3, 2}));
  EXPECT_EQ(s.findObjectsOfType<Plain>().size(), 0u);
}

}  // namespace tf
