#pragma once
// Plays an animator controller on its object: holds the parameter values, the current state and
// its play head; each frame (after update, before lateUpdate) it takes the transitions that
// hold, moves the head, fires the clip events it passes as cues on the object's components and
// poses the bones. A cue that no component lists is a broken asset: AssetError.
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParameterValue.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;  // asset field "controller"

  void reflect(Reflector& r) override;

  void setController(std::shared_ptr<const AnimatorController> c);

  // Parameters by name; an unknown name or a wrong type is logged and ignored.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  const std::string& currentStateName() const;  // empty without a controller
  // Seconds in the current state over its clip length: 1 at the end of the first pass, 2.5
  // half through the third loop.
  float normalizedTime() const;
  // Enters the state from its start; its events at time 0 fire on the next advance.
  void play(std::string_view state);
  // Parameters back to their defaults, the default state from its start, every bone it has
  // moved back in the pose it had when first bound, bones found again (after parts of the
  // object were replaced).
  void rebind();

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s > 0 ? s : 0; }  // the play head never runs backward

  // Engine side: one frame of dt seconds (game time).
  void advance(float dt);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool ready();  // bound to the current controller, binding first if needed
  bool bound() const;
  void bind();
  const AnimatorState& state() const;
  void enterState(int state);
  const AnimatorTransition* readyTransition() const;
  double nextExitBoundary() const;
  const AnimatorTransition* exitTransitionAt(double from, double boundary) const;
  double exitBoundaryAfter(const AnimatorTransition& t, double after) const;
  bool exitReached(const AnimatorTransition& t) const;
  bool conditionsHold(const AnimatorTransition& t) const;
  void take(const AnimatorTransition& t);
  bool moveHead(double to);
  void fire(const AnimationEvent& e);
  void pose();
  const AnimationClip& clip() const;
  int parameter(std::string_view name, ParameterType type) const;  // -1, logged, when unusable
  ParameterValue read(std::string_view name, ParameterType type) const;
  ParameterValue* write(std::string_view name, ParameterType type);

  const AnimatorController* bound_ = nullptr;
  std::vector<ParameterValue> values_;
  std::vector<std::vector<Ref<Transform>>> bones_;  // per clip, per bone track
  struct RestPose {
    Ref<Transform> bone;
    Vec3 position, scale;
    float rotation = 0;
  };
  // Each bone as it was before this animator first moved it: a clip keys only what it moves,
  // so a pose the default state does not key (a fall) would stay after a rebind.
  std::vector<RestPose> rest_;
  int state_ = 0;
  double time_ = 0;            // seconds since the state began, times the speeds
  bool atStateStart_ = false;  // events right at the head still owe their call
  int entries_ = 0;            // counts state entries, so a cue that changes state stops the old one
  float speed_ = 1;
};

}  // namespace tf
