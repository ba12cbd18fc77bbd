/*
 * Builds small object trees in an engine's scene, runs frames by hand and checks what the scene
 * did with them. Lifecycle components write their callbacks to a LifecycleLog slot of the engine,
 * and the tests read the same slot, so one list shows the order across calls and frames. Holder
 * supplies reflected fields for the copy test. Each test has its own Engine, so no objects or log
 * lines carry over.
 */
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

// Lives in an engine slot because a component reaches its engine but not the test's local
// variables.
struct LifecycleLog {
  std::vector<std::string> lines;
};

struct Lifecycle : Component {
  void note(const char* what) { engine().slot<LifecycleLog>().lines.push_back(gameObject().name() + ":" + what); }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// One field for each case a copy has to handle: a plain value, a reference to an object, one to a
// component, and references inside a vector.
struct Holder : Component {
  int hits = 3;
  Ref<GameObject> target;
  Ref<Holder> other;
  std::vector<Ref<GameObject>> list;
  void reflect(Reflector& r) override {
    r.field("hits", hits);
    r.field("target", target);
    r.field("other", other);
    r.field("list", list);
  }
};

std::vector<std::string> names(const GameObject& parent) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < parent.childCount(); ++i) out.push_back(parent.child(i)->name());
  return out;
}

}  // namespace

TEST(SceneObjects, CallbacksInOrderAndDestructionDeferred) {
  Engine e;
  auto& log = e.slot<LifecycleLog>().lines;
  GameObject& go = e.scene().createGameObject("a");
  auto& c = go.addComponent<Lifecycle>();
  // The first frame gives awake, enable, start and update; the second adds only an update.
  e.frame();
  e.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));

  log.clear();
  // The Refs are taken before destroy, as go and c must not be touched once the frame has removed
  // them.
  Ref<GameObject> ref(&go);
  Ref<Lifecycle> compRef(&c);
  e.scene().destroy(go);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  e.frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "a:destroy"}));  // no update once destroyed
  EXPECT_EQ(e.scene().objectCount(), 0u);
}

TEST(SceneObjects, ActiveFlagsInTheHierarchy) {
  Engine e;
  auto& log = e.slot<LifecycleLog>().lines;
  GameObject& parent = e.scene().createGameObject("p");
  GameObject& child = e.scene().createGameObject("c", &parent);
  // Switched off before the component is added, so awake has no active moment to run in.
  parent.setActive(false);
  auto& c = child.addComponent<Lifecycle>();
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  e.frame();
  EXPECT_TRUE(log.empty());  // nothing runs under an inactive parent, not even awake
  parent.setActive(true);
  e.frame();
  parent.setActive(false);
  parent.setActive(false);  // no second disable
  // Neither this call nor the next logs anything, since the component was already quiet under its
  // parent. Enabling it again adds one enable, and no update because no frame follows.
  c.setEnabled(false);
  parent.setActive(true);  // a disabled component stays quiet
  c.setEnabled(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:update", "c:disable", "c:enable"}));
  EXPECT_EQ(e.scene().find("c"), &child);
  child.setActive(false);
  EXPECT_EQ(e.scene().find("c"), nullptr);  // find sees active objects only
}

TEST(SceneObjects, SiblingOrder) {
  Engine e;
  GameObject& p = e.scene().createGameObject("p");
  for (const char* n : {"a", "b", "c", "d"}) e.scene().createGameObject(n, &p);
  // The index is the place after the move: d leaves 3 and lands at 1, pushing b and c back.
  p.child(3)->setSiblingIndex(1);
  EXPECT_EQ(names(p), (std::vector<std::string>{"a", "d", "b", "c"}));
  p.child(0)->setAsLastSibling();
  EXPECT_EQ(names(p), (std::vector<std::string>{"d", "b", "c", "a"}));
  p.child(2)->setAsFirstSibling();
  EXPECT_EQ(names(p), (std::vector<std::string>{"c", "d", "b", "a"}));
  EXPECT_EQ(p.find("b")->siblingIndex(), 2);
  // An index past the end means the last place, so c moves behind a.
  p.child(0)->setSiblingIndex(99);
  EXPECT_EQ(names(p), (std::vector<std::string>{"d", "b", "a", "c"}));

  GameObject& q = e.scene().createGameObject("q");
  q.transform().setLocalPosition({10, 0, 0});
  GameObject* b = p.find("b");
  b->transform().setLocalPosition({1, 2, 0});
  // World x stays 1 while q stands at 10, so the local x becomes 1 - 10 = -9.
  b->setParent(&q);  // keeps its world place
  EXPECT_EQ(names(p), (std::vector<std::string>{"d", "a", "c"}));
  EXPECT_EQ(b->parent(), &q);
  EXPECT_FLOAT_EQ(b->transform().localPosition().x, -9);
  EXPECT_FLOAT_EQ(b->transform().position().x, 1);
}

TEST(SceneObjects, WorldTransformsFollowParentsIncludingMirrors) {
  Engine e;
  GameObject& p = e.scene().createGameObject("p");
  GameObject& c = e.scene().createGameObject("c", &p);
  p.transform().setLocalPosition({5, 1, 0});
  p.transform().setLocalRotation(90);
  c.transform().setLocalPosition({2, 0, 0});
  // A quarter turn takes (2, 0) to (0, 2); adding the parent's (5, 1) gives (5, 3).
  EXPECT_NEAR(c.transform().position().x, 5, 1e-5f);
  EXPECT_NEAR(c.transform().position().y, 3, 1e-5f);
  p.transform().setLocalRotation(0);
  p.transform().setLocalScale({-1, 1, 1});  // a flip mirrors the children
  // 5 + (-1 * 2) = 3, and the inverse below gives (3 - 5) / -1 = 2.
  EXPECT_NEAR(c.transform().position().x, 3, 1e-5f);
  const Vec3 back = p.transform().inverseTransformPoint(c.transform().position());
  EXPECT_NEAR(back.x, 2, 1e-5f);
}

TEST(SceneObjects, FindByTypeAndInstantiateRemapsInnerReferences) {
  Engine e;
  GameObject& root = e.scene().createGameObject("root");
  GameObject& inner = e.scene().createGameObject("inner", &root);
  GameObject& outside = e.scene().createGameObject("outside");
  auto& h = root.addComponent<Holder>();
  auto& innerHolder = inner.addComponent<Holder>();
  h.hits = 9;
  h.target = &inner;
  h.other = &innerHolder;
  h.list = {Ref<GameObject>(&outside), Ref<GameObject>(&inner)};
  // Both root and inner carry a Holder; the root's is the one returned.
  EXPECT_EQ(e.scene().findObjectOfType<Holder>(), &h);

  GameObject& copy = e.scene().instantiate(root);
  auto* hc = copy.getComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_EQ(hc->hits, 9);
  // References into the copied tree must lead to the copy's own inner object, not the original's.
  EXPECT_EQ(hc->target.get(), copy.find("inner"));
  EXPECT_EQ(hc->other.get(), copy.find("inner")->getComponent<Holder>());
  ASSERT_EQ(hc->list.size(), 2u);
  EXPECT_EQ(hc->list[0].get(), &outside);  // outside the copied tree: kept as it was
  EXPECT_EQ(hc->list[1].get(), copy.find("inner"));
  // Two originals and two copies.
  EXPECT_EQ(e.scene().findObjectsOfType<Holder>().size(), 4u);
}

}  // namespace tf
