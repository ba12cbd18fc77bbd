/*
 * Runs a state machine over animation clips and writes the resulting poses to the bones. Binding
 * comes first: it looks up the bones, copies the parameter defaults and enters the default state,
 * and the indices used afterwards refer to that controller. An advance takes a transition that
 * already holds, then walks the head from one exit moment to the next, firing events on the way,
 * and poses the bones at the end. Cues run in the middle of that walk and may call back in, so a
 * counter of state entries tells it when to stop.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/CueDispatcher.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {
namespace {
constexpr double kTimeTolerance = AnimationClip::kTimeTolerance;

const char* parameterTypeName(ParameterType t) {
  switch (t) {
    case ParameterType::Bool: return "bool";
    case ParameterType::Int: return "int";
    case ParameterType::Float: return "float";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

void Animator::reflect(Reflector& r) { r.field("controller", controller); }

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
  controller = std::move(c);
  // Forgetting the old binding makes even the same controller bind again, with default parameters
  // and the default state from its start.
  bound_ = nullptr;
  ready();
}

void Animator::onEnable() {
  // Binds before joining the system, so a missing bone throws before the animator is listed. One
  // bound earlier resumes where it stood.
  ready();
  engine().slot<AnimationSystem>().add(engine(), *this);
}

void Animator::onDisable() { engine().slot<AnimationSystem>().remove(*this); }

bool Animator::ready() {
  if (!controller) return false;
  if (bound_ != controller.get()) bind();
  return true;
}

void Animator::rebind() {
  if (!controller) return;
  for (const RestPose& r : rest_)
    if (Transform* t = r.bone.get()) {
      t->setLocalPosition(r.position);
      t->setLocalRotation(r.rotation);
      t->setLocalScale(r.scale);
    }
  bind();
}

void Animator::bind() {
  const AnimatorController& c = *controller;
  bones_.assign(c.clips.size(), {});
  // Entries of live bones are kept across binds: their present pose may already be animated, and
  // only the first one recorded is the rest pose.
  std::erase_if(rest_, [](const RestPose& r) { return !r.bone; });
  for (std::size_t i = 0; i < c.clips.size(); ++i) {
    for (const BoneTrack& track : c.clips[i].bones) {
      GameObject* bone = track.path.empty() ? &gameObject() : gameObject().find(track.path);
      if (!bone)
        throw AssetError("animator controller \"" + c.path + "\", clip \"" + c.clips[i].name + "\": no bone \"" +
                         track.path + "\" under \"" + gameObject().name() + "\"");
      Transform& t = bone->transform();
      bones_[i].emplace_back(&t);
      if (std::none_of(rest_.begin(), rest_.end(), [&t](const RestPose& r) { return r.bone.get() == &t; }))
        rest_.push_back({&t, t.localPosition(), t.localScale(), t.localRotation()});
    }
  }
  values_.clear();
  for (const AnimatorParameter& p : c.parameters) values_.push_back(p.defaultValue);
  // Set after the lookups: when one throws for a new controller, ready() still sees a mismatch and
  // binds again at the next call.
  bound_ = &c;
  enterState(c.defaultState);
}

void Animator::enterState(int state) {
  state_ = state;
  time_ = 0;
  atStateStart_ = true;
  // Counts re-entry of the same state too, which comparing state numbers would miss.
  ++entries_;
}

bool Animator::bound() const { return controller && bound_ == controller.get(); }

const AnimatorState& Animator::state() const { return bound_->states[static_cast<std::size_t>(state_)]; }

const AnimationClip& Animator::clip() const { return bound_->clips[static_cast<std::size_t>(state().clip)]; }

const std::string& Animator::currentStateName() const {
  static const std::string kNone;
  if (!controller) return kNone;
  // Not yet bound (an object never enabled): it stands at the start of the default state.
  if (!bound()) return controller->states[static_cast<std::size_t>(controller->defaultState)].name;
  return state().name;
}

// time_ runs on past the end of a clip that does not loop as well: 3 seconds into a 2 second clip
// gives 1.5.
float Animator::normalizedTime() const { return bound() ? static_cast<float>(time_ / clip().length) : 0.0f; }

void Animator::play(std::string_view name) {
  // Binds first, because a bind later on would enter the default state and lose the one asked for
  // here.
  if (!ready()) {
    log::warn("Animator on \"{}\" has no controller to play \"{}\"", gameObject().name(), name);
    return;
  }
  const int s = bound_->stateIndex(name);
  if (s < 0) {
    log::warn("Animator on \"{}\": no state \"{}\" in \"{}\"", gameObject().name(), name, bound_->path);
    return;
  }
  enterState(s);
}

int Animator::parameter(std::string_view name, ParameterType type) const {
  if (!controller) {
    log::warn("Animator on \"{}\" has no controller for parameter \"{}\"", gameObject().name(), name);
    return -1;
  }
  const int i = controller->parameterIndex(name);
  if (i < 0) {
    log::warn("Animator on \"{}\": no parameter \"{}\" in \"{}\"", gameObject().name(), name, controller->path);
    return -1;
  }
  const ParameterType actual = controller->parameters[static_cast<std::size_t>(i)].type;
  if (actual != type) {
    log::warn("Animator on \"{}\": parameter \"{}\" is {}, used as {}", gameObject().name(), name,
              parameterTypeName(actual), parameterTypeName(type));
    return -1;
  }
  return i;
}

ParameterValue Animator::read(std::string_view name, ParameterType type) const {
  const int i = parameter(name, type);
  if (i < 0) return {};
  const std::size_t at = static_cast<std::size_t>(i);
  // Not yet bound, the defaults are the values.
  return bound() ? values_[at] : controller->parameters[at].defaultValue;
}

ParameterValue* Animator::write(std::string_view name, ParameterType type) {
  // Binding after the write would overwrite the value with its default. The pointer handed out
  // points into values_ and holds until the next bind.
  ready();
  const int i = parameter(name, type);
  return i < 0 ? nullptr : &values_[static_cast<std::size_t>(i)];
}

void Animator::setBool(std::string_view name, bool v) {
  if (ParameterValue* p = write(name, ParameterType::Bool)) p->flag = v;
}
bool Animator::getBool(std::string_view name) const { return read(name, ParameterType::Bool).flag; }
void Animator::setInteger(std::string_view name, int v) {
  if (ParameterValue* p = write(name, ParameterType::Int)) p->integer = v;
}
int Animator::getInteger(std::string_view name) const { return read(name, ParameterType::Int).integer; }
void Animator::setFloat(std::string_view name, float v) {
  if (ParameterValue* p = write(name, ParameterType::Float)) p->number = v;
}
float Animator::getFloat(std::string_view name) const { return read(name, ParameterType::Float).number; }
// The flag stays up until a transition that asks for it is taken, resetTrigger() clears it or a
// bind restores the defaults.
void Animator::setTrigger(std::string_view name) {
  if (ParameterValue* p = write(name, ParameterType::Trigger)) p->flag = true;
}
void Animator::resetTrigger(std::string_view name) {
  if (ParameterValue* p = write(name, ParameterType::Trigger)) p->flag = false;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& k : t.conditions) {
    const std::size_t i = static_cast<std::size_t>(k.parameter);
    if (!k.holds(bound_->parameters[i].type, values_[i])) return false;
  }
  return true;
}

// A clip that has ended holds its last pose, so its exit time stays reached; on a loop an exit
// time is a moment the head passes (every loop when below 1), taken only as it passes.
bool Animator::exitReached(const AnimatorTransition& t) const {
  if (!t.exitTime) return true;
  if (clip().loop) return false;
  return time_ + kTimeTolerance >= *t.exitTime * clip().length;
}

const AnimatorTransition* Animator::readyTransition() const {
  // Any-state transitions come before the state's own, and in each list the first that holds wins.
  // One leading to the current state is skipped, or it could restart that state on every frame its
  // conditions hold.
  for (const AnimatorTransition& t : bound_->anyStateTransitions)
    if (t.to != state_ && exitReached(t) && conditionsHold(t)) return &t;
  for (const AnimatorTransition& t : state().transitions)
    if (exitReached(t) && conditionsHold(t)) return &t;
  return nullptr;
}

// The first exit moment of t strictly after `after`, in seconds since the state began.
double Animator::exitBoundaryAfter(const AnimatorTransition& t, double after) const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (!t.exitTime) return kNever;
  const double len = clip().length, e = *t.exitTime;
  if (!clip().loop || e >= 1) return e * len > after ? e * len : kNever;
  // With a 2 second loop and exit time 0.25, after = 3 gives (1 + 0.25) * 2 = 2.5, already past,
  // so the result is 4.5. From exactly 4.5 it is 6.5, which keeps advance() from stopping at one
  // moment twice.
  double b = (std::floor(after / len) + e) * len;
  if (b <= after) b += len;
  return b;
}

// Conditions are not looked at here, since a cue fired on the way to the moment can still change
// them; exitTransitionAt() tests them on arrival.
double Animator::nextExitBoundary() const {
  double next = std::numeric_limits<double>::infinity();
  for (const AnimatorTransition& t : bound_->anyStateTransitions)
    if (t.to != state_) next = std::min(next, exitBoundaryAfter(t, time_));
  for (const AnimatorTransition& t : state().transitions) next = std::min(next, exitBoundaryAfter(t, time_));
  return next;
}

// Called with the head moved from `from` onto `boundary`: the transitions whose exit moment it
// is, if they hold. Same arithmetic as nextExitBoundary, so the comparison is exact.
const AnimatorTransition* Animator::exitTransitionAt(double from, double boundary) const {
  auto due = [&](const AnimatorTransition& t) { return exitBoundaryAfter(t, from) == boundary && conditionsHold(t); };
  for (const AnimatorTransition& t : bound_->anyStateTransitions)
    if (t.to != state_ && due(t)) return &t;
  for (const AnimatorTransition& t : state().transitions)
    if (due(t)) return &t;
  return nullptr;
}

void Animator::take(const AnimatorTransition& t) {
  for (const AnimatorCondition& k : t.conditions) {
    const std::size_t i = static_cast<std::size_t>(k.parameter);
    if (bound_->parameters[i].type == ParameterType::Trigger) values_[i].flag = false;
  }
  enterState(t.to);
}

void Animator::advance(float dt) {
  // Like every callback, animation stops once the object is on its way out.
  if (gameObject().isPendingDestroy() || !ready()) return;
  // A cue may swap or drop the controller; what the head walks must outlive the walk.
  const std::shared_ptr<const AnimatorController> keep = controller;
  // A parameter set this frame switches state before the old clip moves on.
  if (const AnimatorTransition* t = readyTransition()) take(*t);
  // Frame time left before the state's own speed is applied, so a following state can use its own.
  // At state speed 2, a boundary 0.05 clip seconds ahead uses 0.025 of a 0.1 second frame and
  // leaves 0.075.
  double remaining = static_cast<double>(dt) * speed_;
  for (;;) {
    const double rate = state().speed;
    const double step = remaining * rate;
    const double boundary = nextExitBoundary();
    // A zero step does not stop at a boundary, which also keeps rate from being 0 in the division
    // below.
    if (step > 0 && boundary <= time_ + step + kTimeTolerance) {
      const double from = time_;
      if (!moveHead(boundary)) return;
      // The boundary may lie up to the tolerance beyond the step, which would leave slightly less
      // than nothing.
      remaining = std::max(0.0, remaining - (boundary - from) / rate);
      // The next state carries on with what is left of the frame.
      if (const AnimatorTransition* t = exitTransitionAt(from, boundary)) take(*t);
      continue;
    }
    // Made even with a zero step: in a state just entered it fires the events at time 0. If a cue
    // ends the move, the frame stops here without a pose.
    if (!moveHead(time_ + step)) return;
    break;
  }
  pose();
}

// Moves the head to `to`, firing the events passed; false when a cue stopped this animator,
// destroyed its object or put it into another state.
bool Animator::moveHead(double to) {
  const int entry = entries_;
  bool carryOn = true;
  clip().forEachEvent(time_, to, atStateStart_, [&](const AnimationEvent& e, double at) {
    // Both are set before the cue runs: it then sees the event's own moment, and a play() inside
    // it can put the head at the start of a new state without being overwritten afterwards.
    time_ = at;
    atStateStart_ = false;
    fire(e);
    carryOn = entries_ == entry && isActiveAndEnabled() && !gameObject().isPendingDestroy();
    return carryOn;
  });
  if (!carryOn) return false;
  time_ = to;
  atStateStart_ = false;
  return true;
}

void Animator::fire(const AnimationEvent& e) {
  if (CueDispatcher::send(gameObject(), e.cue, e.arg)) return;
  const std::string what = "animator controller \"" + bound_->path + "\", clip \"" + clip().name +
                           "\": no component on \"" + gameObject().name() + "\" has the cue \"" + e.cue + "\"";
  log::error("{}", what);
  throw AssetError(what);
}

void Animator::pose() {
  const AnimationClip& c = clip();
  const float t = c.localTime(time_);
  // bind() filled this list in track order, so targets[i] belongs to c.bones[i]; a bone gone since
  // is skipped.
  const auto& targets = bones_[static_cast<std::size_t>(state().clip)];
  for (std::size_t i = 0; i < c.bones.size(); ++i)
    if (Transform* bone = targets[i].get()) c.bones[i].apply(*bone, t);
}

}  // namespace tf
