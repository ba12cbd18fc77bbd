/*
 * Looks the advert service up in a slot of the engine, filled on demand.
 */
#include "engine/services/Adverts.h"

#include "engine/core/Engine.h"
#include "engine/services/HouseAdvertService.h"

namespace tf {
namespace {
struct AdvertSlot {
  std::unique_ptr<AdvertService> service;
};
}  // namespace

AdvertService& Adverts::service(Engine& engine) {
  auto& slot = engine.slot<AdvertSlot>();
  if (!slot.service) slot.service = std::make_unique<HouseAdvertService>(engine);
  return *slot.service;
}

// After installing null, the next service() call makes a house service again.
void Adverts::install(Engine& engine, std::unique_ptr<AdvertService> service) {
  engine.slot<AdvertSlot>().service = std::move(service);
}

}  // namespace tf
