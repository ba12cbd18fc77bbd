/*
 * Keeps the account service in a slot of the engine, which owns it from then on.
 */
#include "engine/services/AccountBackends.h"

#include "engine/core/Engine.h"
#include "engine/services/HttpAccountBackend.h"

namespace tf {
namespace {
struct AccountBackendSlot {
  std::unique_ptr<AccountBackend> service;
};
}  // namespace

AccountBackend& AccountBackends::service(Engine& engine) {
  auto& slot = engine.slot<AccountBackendSlot>();
  if (!slot.service) slot.service = std::make_unique<HttpAccountBackend>(engine, "");
  return *slot.service;
}

// Destroys the service held before, so references service() returned earlier dangle.
void AccountBackends::install(Engine& engine, std::unique_ptr<AccountBackend> service) {
  engine.slot<AccountBackendSlot>().service = std::move(service);
}

}  // namespace tf
