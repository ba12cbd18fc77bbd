#pragma once
// Per-engine list of the enabled animators and IK solvers, run in the engine's Animation phase:
// every animator advances, then every solver poses its limb over the animated bones.
#include <vector>

namespace tf {

class Animator;
class Engine;
class TwoBoneIkSolver;

class AnimationSystem {
 public:
  void add(Engine& engine, Animator& a);
  void remove(Animator& a);
  void add(Engine& engine, TwoBoneIkSolver& s);
  void remove(TwoBoneIkSolver& s);

  // One Animation phase of dt seconds. Animators enabled during it start on the next one.
  void run(float dt);

  std::size_t animatorCount() const;

 private:
  void hookInto(Engine& engine);
  template <class T> static void compact(std::vector<T*>& v);

  int hook_ = 0;
  std::vector<Animator*> animators_;  // null: removed while running
  std::vector<TwoBoneIkSolver*> solvers_;
};

}  // namespace tf
