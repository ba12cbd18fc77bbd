#pragma once
// A started routine: its root coroutine, the innermost one now running, and what it waits for.
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>

namespace tf {

class Component;
class RoutineScheduler;

struct RoutineTask {
  unsigned long long id = 0;
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  std::weak_ptr<ObjectLife> ownerLife;
  Routine root;
  Routine::Handle leaf;
  RoutineWait wait;
  double resumeAt = 0;
  std::int64_t waitFrame = 0;
  std::int64_t waitFixedStep = 0;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

}  // namespace tf
