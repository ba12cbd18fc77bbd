#pragma once
// Logins counted per account and per address over a sliding window. An attempt takes its place
// before the password is checked, so parallel tries cannot slip past the limit; a successful
// one gives its place back, so only failures add up.
#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tf::backend {

class LoginLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  LoginLimiter(std::size_t perAccount, std::size_t perAddress, Clock::duration window);

  // False when either count is at its limit; true takes a place in both.
  bool tryAttempt(const std::string& account, const std::string& address);
  void succeeded(const std::string& account, const std::string& address);

 private:
  using Attempts = std::unordered_map<std::string, std::deque<Clock::time_point>>;
  std::size_t live(Attempts& attempts, const std::string& key, Clock::time_point now);
  void sweep(Attempts& attempts, Clock::time_point now);

  std::size_t perAccount_, perAddress_;
  Clock::duration window_;
  std::mutex mutex_;
  Attempts byAccount_, byAddress_;
};

}  // namespace tf::backend
