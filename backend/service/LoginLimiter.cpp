#include "backend/service/LoginLimiter.h"

namespace tf::backend {
namespace {
// Past this many tracked keys the stale ones are dropped, so made-up accounts cannot fill memory.
constexpr std::size_t kSweepAt = 50000;
}  // namespace

LoginLimiter::LoginLimiter(std::size_t perAccount, std::size_t perAddress, Clock::duration window)
    : perAccount_(perAccount), perAddress_(perAddress), window_(window) {}

std::size_t LoginLimiter::live(Attempts& attempts, const std::string& key, Clock::time_point now) {
  auto it = attempts.find(key);
  if (it == attempts.end()) return 0;
  auto& times = it->second;
  while (!times.empty() && now - times.front() >= window_) times.pop_front();
  return times.size();
}

void LoginLimiter::sweep(Attempts& attempts, Clock::time_point now) {
  if (attempts.size() < kSweepAt) return;
  std::erase_if(attempts,
                [&](const auto& entry) { return entry.second.empty() || now - entry.second.back() >= window_; });
}

bool LoginLimiter::tryAttempt(const std::string& account, const std::string& address) {
  std::lock_guard lock(mutex_);
  auto now = Clock::now();
  if (live(byAccount_, account, now) >= perAccount_ || live(byAddress_, address, now) >= perAddress_) return false;
  sweep(byAccount_, now);
  sweep(byAddress_, now);
  byAccount_[account].push_back(now);
  byAddress_[address].push_back(now);
  return true;
}

void LoginLimiter::succeeded(const std::string& account, const std::string& address) {
  std::lock_guard lock(mutex_);
  for (auto* attempts : {&byAccount_, &byAddress_}) {
    auto it = attempts->find(attempts == &byAccount_ ? account : address);
    if (it != attempts->end() && !it->second.empty()) it->second.pop_back();
  }
}

}  // namespace tf::backend
