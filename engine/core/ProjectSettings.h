#pragma once
// Project-wide settings read from the "ProjectSettings" asset: fixed step, layer and sorting
// layer names, and which layer pairs do not collide.
#include "engine/reflect/Reflector.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct LayerPair {
  std::string a, b;
  void reflect(Reflector& r) {
    r.field("a", a);
    r.field("b", b);
  }
};

struct ProjectSettings {
  static constexpr int kLayerCount = 32;

  float fixedTimestep = 0.02f;
  std::vector<std::string> layers{"Default"};  // index = layer number
  std::vector<std::string> sortingLayers{"Default"};
  std::vector<LayerPair> ignoredCollisions;

  void reflect(Reflector& r) {
    r.field("fixedTimestep", fixedTimestep);
    r.field("layers", layers);
    r.field("sortingLayers", sortingLayers);
    r.records("ignoredCollisions", ignoredCollisions);
  }

  int layerIndex(std::string_view name) const;         // -1 when unknown
  int sortingLayerOrder(std::string_view name) const;  // -1 when unknown
};

}  // namespace tf
