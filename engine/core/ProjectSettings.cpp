/*
 * Turns layer and sorting layer names into their position in the settings' lists; with duplicates
 * the first one wins.
 */
#include "engine/core/ProjectSettings.h"

namespace tf {

int ProjectSettings::layerIndex(std::string_view name) const {
  // Names past the first 32 count as unknown, so the entry at index 32 gives -1.
  for (std::size_t i = 0; i < layers.size() && i < kLayerCount; ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return -1;
}

int ProjectSettings::sortingLayerOrder(std::string_view name) const {
  for (std::size_t i = 0; i < sortingLayers.size(); ++i)
    if (sortingLayers[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace tf
