#pragma once
// Timed routines as C++20 coroutines. A component starts one with startRoutine(); inside, it
// waits with co_await nextFrame(), nextFixedStep(), seconds(t) (scaled game time),
// realSeconds(t), until(pred), or another Routine (which runs to its end first).
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tf {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  Handle handle() const { return h_; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { Running, NextFrame, NextFixedStep, Seconds, RealSeconds, Until };
  Kind kind = Kind::Running;
  double seconds = 0;
  std::function<bool()> until;
};

struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline RoutineAwaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
inline RoutineAwaiter nextFixedStep() { return {{RoutineWait::Kind::NextFixedStep, 0, {}}}; }
inline RoutineAwaiter seconds(double s) { return {{RoutineWait::Kind::Seconds, s, {}}}; }
inline RoutineAwaiter realSeconds(double s) { return {{RoutineWait::Kind::RealSeconds, s, {}}}; }
inline RoutineAwaiter until(std::function<bool()> pred) { return {{RoutineWait::Kind::Until, 0, std::move(pred)}}; }

// Names a started routine so that it can be stopped.
struct RoutineHandle {
  unsigned long long id = 0;
  bool valid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace tf
