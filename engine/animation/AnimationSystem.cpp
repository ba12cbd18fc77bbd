#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIkSolver.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace tf {

void AnimationSystem::hookInto(Engine& engine) {
  if (hook_) return;
  // The slot lives as long as the engine and its hooks, so the hook may hold on to it.
  hook_ = engine.addHook(Engine::Phase::Animation, [this, &engine] { run(engine.time().deltaTime()); });
}

void AnimationSystem::add(Engine& engine, Animator& a) {
  hookInto(engine);
  animators_.push_back(&a);
}

void AnimationSystem::add(Engine& engine, TwoBoneIkSolver& s) {
  hookInto(engine);
  solvers_.push_back(&s);
}

// Removal only blanks the entry: a cue may disable an animator while the list is walked.
void AnimationSystem::remove(Animator& a) {
  std::replace(animators_.begin(), animators_.end(), &a, static_cast<Animator*>(nullptr));
}

void AnimationSystem::remove(TwoBoneIkSolver& s) {
  std::replace(solvers_.begin(), solvers_.end(), &s, static_cast<TwoBoneIkSolver*>(nullptr));
}

template <class T> void AnimationSystem::compact(std::vector<T*>& v) {
  v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
}

void AnimationSystem::run(float dt) {
  compact(animators_);
  compact(solvers_);
  const std::size_t animators = animators_.size();
  for (std::size_t i = 0; i < animators; ++i)
    if (Animator* a = animators_[i]) a->advance(dt);
  const std::size_t solvers = solvers_.size();
  for (std::size_t i = 0; i < solvers; ++i)
    if (TwoBoneIkSolver* s = solvers_[i]) s->solve();
}

std::size_t AnimationSystem::animatorCount() const {
  return animators_.size() - static_cast<std::size_t>(std::count(animators_.begin(), animators_.end(), nullptr));
}

}  // namespace tf
