#pragma once
// Builds prefab templates from JSON:
//   {"name": "Player", "active": true, "layer": "Player", "sortingLayer": "Default",
//    "transform": {"position": [x, y, z], "rotation": degrees, "scale": [x, y, z]},
//    "components": [{"type": "ClassName", "enabled": true, "fields": {...}}],
//    "children": [{...}, {"prefab": "Other/Prefab", "name": "...", "transform": {...}}]}
// Field values: numbers, texts, booleans, [x, y(, z)], colours, arrays, nested records,
// "@Child/Path" or "@Child/Path:ComponentType" inside the prefab, "asset:Path" for assets.
#include <memory>
#include <string>

namespace tf {

class Engine;
class Prefab;

class PrefabLoader {
 public:
  // Throws AssetError naming the prefab, the object and the field at fault.
  static std::shared_ptr<const Prefab> load(Engine& engine, const std::string& path);
};

}  // namespace tf
