#pragma once
// On each armour and bow template: trail/aim/charge colours and the bone codes of its parts.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tf {

class WearArmor : public Component {
 public:
  Color color1;
  Color color2;
  Color color3;
  std::vector<int> bones;

  void reflect(Reflector& r) override;
};

}  // namespace tf
