/*
 * Gives the physics tests an engine they can build on the stack, fill with prefabs or bare
 * objects, step by whole frames and query through its world. Fixture folder, seed and frame length
 * are fixed in one place, so runs differ only by what a test does. Contacts go to a component on
 * the object itself, and tests read them back afterwards through the free accessors at the end.
 */
#pragma once
// A headless engine on the physics fixtures, one fixed step per frame, with a component that
// writes down every contact it hears.
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tf::testing {

struct ContactLog : Component {
  std::vector<std::string> events;      // "trigger enter Zone", "collision exit Ground", ...
  // Grows on enters only, so its indices do not line up with those of events.
  std::vector<Collision2D> collisions;  // what each collision enter carried

  void onTriggerEnter2D(Collider2D& other) override { note("trigger enter", other); }
  void onTriggerExit2D(Collider2D& other) override { note("trigger exit", other); }
  void onCollisionEnter2D(const Collision2D& c) override {
    collisions.push_back(c);
    note("collision enter", *c.collider);
  }
  void onCollisionExit2D(const Collision2D& c) override { note("collision exit", *c.collider); }

  // Matches the whole string, object name included: "trigger enter" alone counts nothing.
  int count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

 private:
  void note(const char* what, Collider2D& other) {
    events.push_back(std::string(what) + " " + other.gameObject().name());
  }
};

class PhysicsScene {
 public:
  static constexpr float kStep = 0.02f;  // the fixtures' fixed step, and one frame

  PhysicsScene() : engine(config()) {
    registerPhysicsModule(engine);
    // Must come before the first spawn: the fixture prefabs carry this component, and logOf relies
    // on finding it.
    engine.components().add<ContactLog>("ContactLog");
  }

  GameObject& spawn(const std::string& prefab, Vec2 at, GameObject* parent = nullptr) {
    GameObject& go = engine.assets().load<Prefab>("Prefabs/" + prefab)->instantiate(engine.scene(), parent);
    // Sets the world position after instantiation, so a parent does not shift the spot asked for.
    go.transform().setPosition({at.x, at.y, 0});
    return go;
  }

  GameObject& empty(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject& go = engine.scene().createGameObject(name, parent);
    go.transform().setPosition({at.x, at.y, 0});
    return go;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kStep);
  }

  PhysicsWorld& world() { return PhysicsWorld::of(engine); }
  int layer(const char* name) const { return engine.settings().layerIndex(name); }

  Engine engine;

 private:
  // Static because it runs in the constructor's initializer, before engine exists.
  static EngineConfig config() {
    EngineConfig c;
    c.assetRoot = std::string(TF_FIXTURE_DIR) + "/physics";
    c.seed = 1;
    c.frameTime = kStep;
    return c;
  }
};

// Both accessors dereference the lookup unchecked, so the object must have the component.
inline ContactLog& logOf(GameObject& go) { return *go.getComponent<ContactLog>(); }
inline Rigidbody2D& bodyOf(GameObject& go) { return *go.getComponent<Rigidbody2D>(); }

}  // namespace tf::testing
