#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

// A record of a hunt file: the first is the file's header, the others its monsters.
struct HuntMonsterInfo {
  std::string prefabName;
  float xPos = 0;
  float yPos = 0;
  float zPos = 0;  // monster category: 0 at a spawn point, 1 spawned during the hunt, 2 environment

  void reflect(Reflector& r) {
    r.field("prefabName", prefabName);
    r.field("xPos", xPos);
    r.field("yPos", yPos);
    r.field("zPos", zPos);
  }
  bool operator==(const HuntMonsterInfo&) const = default;
};

}  // namespace tf
