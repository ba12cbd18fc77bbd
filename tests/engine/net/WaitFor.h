#pragma once
// Polls until a condition holds or a deadline passes; network tests never wait unbounded.
#include <chrono>
#include <functional>
#include <thread>

namespace tf::net::test {

inline bool waitFor(const std::function<bool()>& done, const std::function<void()>& step,
                    std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    step();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  step();
  return done();
}

}  // namespace tf::net::test
