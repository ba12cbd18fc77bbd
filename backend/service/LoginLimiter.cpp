/*
 * Puts a login attempt into the store's terms: the current time and the start of the window, both
 * in milliseconds. The store does the counting, so no counts are held here.
 */
#include "backend/service/LoginLimiter.h"

namespace tf::backend {

LoginLimiter::LoginLimiter(Store& store, std::size_t perAccount, std::size_t perAddress, std::chrono::seconds window)
    : store_(store), perAccount_(perAccount), perAddress_(perAddress), window_(window) {}

std::optional<std::int64_t> LoginLimiter::tryAttempt(const std::string& account, const std::string& address) {
  // Wall-clock time: the instances sharing the counts share no other clock.
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // A window of 900 s becomes 900000 ms, and the store drops attempts made at or before now minus
  // that.
  const auto window = std::chrono::duration_cast<std::chrono::milliseconds>(window_).count();
  return store_.takeLoginAttempt({account, address, now, perAccount_, perAddress_}, now - window);
}

void LoginLimiter::succeeded(std::int64_t place) { store_.giveBackLoginAttempt(place); }

}  // namespace tf::backend
