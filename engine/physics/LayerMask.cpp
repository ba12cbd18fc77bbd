/*
 * Combines named layers into one bit mask by looking up each name's index in the project settings:
 * layers 0 and 3 give 1 | 8 = 9, and an empty list gives 0.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/ProjectSettings.h"
#include "engine/log/Log.h"

namespace tf {

std::uint32_t LayerMask::getMask(const ProjectSettings& settings, std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = settings.layerIndex(name);
    if (layer < 0) {
      log::error("LayerMask: no layer named \"{}\"", name);
      continue;
    }
    mask |= 1u << layer;
  }
  return mask;
}

}  // namespace tf
