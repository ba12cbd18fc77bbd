#pragma once
// On every crafting card: what the card's last drawing found, so that a tap on its craft control
// knows whether to craft, what to take, and which requirements to shake when it cannot.
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class craftMaterialFullfilled : public Component {
 public:
  std::vector<Ref<Transform>> shakeList;  // the unmet requirements
  bool ableToCraft = true;
  std::vector<Vec2> materialsConsumed;  // (material index, amount); money is material 327

  void clearPreviouCache();
};

}  // namespace tf
