/*
 * Runs coroutines as tasks. start() files a task in tasks_ and runs it straight to its first wait;
 * the two resume passes later pick the tasks whose wait is over. A wait inside a routine ends up
 * in beginWait, which stamps the task with the current frame and step so a pass can tell old waits
 * from new ones. Stopping marks a task and frees its coroutine, while the entry in tasks_ stays
 * until the outermost Pass ends, so loops over tasks_ can go on by index while routines start and
 * stop others.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace tf {
namespace {
// Same tolerance as the frame clock: sums of 1/60 land a hair under whole seconds.
constexpr double kTolerance = 1e-7;
}  // namespace

// Counts nested resume passes; the outermost one compacts, also when a routine throws.
class RoutineScheduler::Pass {
 public:
  explicit Pass(RoutineScheduler& s) : s_(s) { ++s_.depth_; }
  ~Pass() {
    if (--s_.depth_ == 0) s_.compact();
  }

 private:
  RoutineScheduler& s_;
};

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // A nested routine has ended: its parent becomes the leaf again, and returning the parent's
    // handle continues it within the same resume() call.
    p.task->leaf = Handle::from_address(p.continuation.address());
    return p.continuation;
  }
  // Without a continuation this is the root, so the whole task is done; the no-op handle gives
  // control back to resume().
  p.task->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  // The awaited routine joins its parent's task and becomes the leaf, so later waits and resumes
  // go to the innermost coroutine.
  h_.promise().task = task;
  h_.promise().continuation = parent;
  task->leaf = h_;
  return h_;
}

void RoutineAwaiter::await_suspend(Routine::Handle h) {
  RoutineTask* task = h.promise().task;
  task->scheduler->beginWait(*task, std::move(wait));
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& t : tasks_) t->root = Routine();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
  if (!routine.handle()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->scheduler = this;
  task->owner = &owner;
  task->ownerLife = owner.life();
  task->leaf = routine.handle();
  task->leaf.promise().task = task.get();
  task->root = std::move(routine);
  // Refers to the heap object, not the vector slot, so it survives tasks_ growing when the routine
  // starts others.
  RoutineTask& t = *task;
  tasks_.push_back(std::move(task));
  const RoutineHandle h{t.id};
  Pass pass(*this);
  resume(t);
  return h;
}

void RoutineScheduler::beginWait(RoutineTask& task, RoutineWait wait) {
  task.wait = std::move(wait);
  // The passes skip stamps that aren't older than the current count: a wait of 0 seconds begun in
  // frame 10 resumes in frame 11 at the earliest.
  task.waitFrame = time_.frameCount();
  task.waitFixedStep = time_.fixedStepCount();
  if (task.wait.kind == RoutineWait::Kind::Seconds) task.resumeAt = time_.frameTime() + task.wait.seconds;
  if (task.wait.kind == RoutineWait::Kind::RealSeconds) task.resumeAt = time_.unscaledTime() + task.wait.seconds;
}

void RoutineScheduler::resume(RoutineTask& task) {
  // Cleared before the leaf runs, because the leaf may set its next wait through beginWait during
  // this call.
  task.wait = {};
  task.running = true;
  task.leaf.resume();
  task.running = false;
  if (task.stopped) {
    destroy(task);
    return;
  }
  const Routine::Handle root = task.root.handle();
  if (task.finished || root.done()) {
    task.finished = true;
    // The error lives in the root's promise, so it is copied out before destroy() frees that.
    std::exception_ptr error = root.promise().error;
    destroy(task);
    // A routine that throws is a programming error: surface it where tests can see it.
    if (error) std::rethrow_exception(error);
  }
}

void RoutineScheduler::destroy(RoutineTask& task) {
  task.stopped = true;
  if (task.running) return;  // a routine stopping itself ends once it suspends
  task.root = Routine();
}

void RoutineScheduler::stop(RoutineHandle h) {
  Pass pass(*this);
  for (auto& t : tasks_)
    if (t->id == h.id && !t->stopped) destroy(*t);
}

void RoutineScheduler::stopAll(const Component& owner) {
  Pass pass(*this);
  for (auto& t : tasks_)
    if (t->owner == &owner && !t->stopped) destroy(*t);
}

bool RoutineScheduler::isRunning(RoutineHandle h) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == h.id && !t->stopped; });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; }));
}

void RoutineScheduler::resumeFixedStep() {
  Pass pass(*this);
  const std::int64_t step = time_.fixedStepCount();
  // Routines started during the pass are appended and visited too, but their fresh stamps make the
  // loop skip them.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.stopped || t.wait.kind != RoutineWait::Kind::NextFixedStep || t.waitFixedStep >= step) continue;
    if (t.ownerLife.expired()) {
      destroy(t);
      continue;
    }
    resume(t);
  }
}

void RoutineScheduler::resumeFrame() {
  Pass pass(*this);
  const std::int64_t frame = time_.frameCount();
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.stopped || t.waitFrame >= frame) continue;
    bool ready = false;
    switch (t.wait.kind) {
      case RoutineWait::Kind::NextFrame: ready = true; break;
      // With resumeAt 1.0, a frame time of 0.99999995 already counts as due.
      case RoutineWait::Kind::Seconds: ready = time_.frameTime() + kTolerance >= t.resumeAt; break;
      case RoutineWait::Kind::RealSeconds: ready = time_.unscaledTime() + kTolerance >= t.resumeAt; break;
      case RoutineWait::Kind::Until: ready = t.wait.until(); break;
      case RoutineWait::Kind::NextFixedStep:
      case RoutineWait::Kind::Running: break;
    }
    if (!ready) continue;
    if (t.ownerLife.expired()) {
      destroy(t);
      continue;
    }
    resume(t);
  }
}

void RoutineScheduler::compact() {
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->stopped; }), tasks_.end());
}

}  // namespace tf
