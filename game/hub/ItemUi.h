#pragma once
// On every item tile of the hub panels: which entry the tile shows.
#include "engine/scene/Component.h"

namespace tf {

class ItemUi : public Component {
 public:
  int IndexInOwned = 0;
  int IndexOfItem = 0;
  int itemType = 0;
  int ItemAmount = 0;

  void reflect(Reflector& r) override;
};

}  // namespace tf
