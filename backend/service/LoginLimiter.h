#pragma once
// Logins counted per account and per address over a sliding window, in the store, so that
// several service instances on one database share the counts. An attempt takes its place
// before the password is checked, so parallel tries cannot slip past the limit; a successful
// one gives its place back, so only failures add up.
#include "backend/service/Store.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tf::backend {

class LoginLimiter {
 public:
  LoginLimiter(Store& store, std::size_t perAccount, std::size_t perAddress, std::chrono::seconds window);

  // None when either count is at its limit; else the attempt's place.
  std::optional<std::int64_t> tryAttempt(const std::string& account, const std::string& address);
  void succeeded(std::int64_t place);

 private:
  Store& store_;
  std::size_t perAccount_, perAddress_;
  std::chrono::seconds window_;
};

}  // namespace tf::backend
