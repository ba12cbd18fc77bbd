#pragma once
// What the animation tests share: an engine on the animation fixtures, and a component that
// lists cues and writes down every call it gets.
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tf {

// The calls outlive the recorder, for tests whose cues destroy their object.
struct Recorder : Component {
  std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
  void mark(int i) { calls->push_back("mark " + std::to_string(i)); }
  void weigh(float f) { calls->push_back("weigh " + std::to_string(f)); }
  void note(const std::string& s) { calls->push_back(s); }
  void ping() { calls->push_back("ping"); }
  void throwRb() {
    calls->push_back("throw");
    getComponent<Animator>()->setEnabled(false);
  }
  void DestroySelf() {
    calls->push_back("destroy");
    scene().destroy(gameObject());
  }
  void reflect(Reflector& r) override {
    r.cue("mark", &Recorder::mark);
    r.cue("weigh", &Recorder::weigh);
    r.cue("note", &Recorder::note);
    r.cue("ping", &Recorder::ping);
    r.cue("throwRb", &Recorder::throwRb);
    r.cue("DestroySelf", &Recorder::DestroySelf);
  }
};

inline EngineConfig animationFixtures() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/animation";
  c.seed = 1;
  return c;
}

// One object with a Recorder and an Animator playing a fixture controller. Frames may be long:
// a test says exactly how far each frame moves the play head.
class AnimatedObject : public ::testing::Test {
 protected:
  AnimatedObject() {
    registerAnimationModule(engine);
    engine.components().add<Recorder>("Recorder");
    engine.time().setMaximumDeltaTime(10);
  }

  Animator& animate(const std::string& controllerPath) {
    GameObject& go = engine.scene().createGameObject("Hero");
    recorder = &go.addComponent<Recorder>();
    animator = &go.addComponent<Animator>();
    animator->setController(engine.assets().load<AnimatorController>(controllerPath));
    return *animator;
  }

  std::vector<std::string> calls() const { return *recorder->calls; }

  Engine engine{animationFixtures()};
  Recorder* recorder = nullptr;
  Animator* animator = nullptr;
};

}  // namespace tf
