#include "game/services/backendManager.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace tf {
namespace {
// "GUEST_HUNTER" and four digits of the identifier: enough to tell two apart in a log.
constexpr std::size_t kShownPrefix = 16;
}  // namespace

void backendManager::loginWithClientID(std::string_view customerId) {
  // Offline is the normal state of this build, not a fault.
  log::warn("clientLoginFailed no backend service; playing offline as {}", redacted(customerId));
}

std::string backendManager::redacted(std::string_view customerId) {
  if (customerId.size() <= kShownPrefix / 2) return "(hidden)";
  return std::string(customerId.substr(0, std::min(kShownPrefix, customerId.size() / 2))) + "...";
}

}  // namespace tf
