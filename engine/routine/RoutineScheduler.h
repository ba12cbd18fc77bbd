#pragma once
// Runs the routines of one engine. Frame waits resume after update, fixed-step waits after
// fixedUpdate of each fixed step; a wait never resumes in the frame (or step) it began.
#include "engine/routine/RoutineTask.h"

#include <memory>
#include <vector>

namespace tf {

class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait, as the owner's part of this frame.
  RoutineHandle start(Component& owner, Routine routine);
  void stop(RoutineHandle h);
  void stopAll(const Component& owner);
  bool isRunning(RoutineHandle h) const;
  std::size_t count() const;

  void resumeFixedStep();
  void resumeFrame();

  // Called by the awaiters.
  void beginWait(RoutineTask& task, RoutineWait wait);

 private:
  class Pass;
  void resume(RoutineTask& task);
  void destroy(RoutineTask& task);
  void compact();

  Time& time_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  unsigned long long nextId_ = 1;
  int depth_ = 0;  // resume passes in progress; compaction waits for the outermost
};

}  // namespace tf
