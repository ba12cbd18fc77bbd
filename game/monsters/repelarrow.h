#pragma once
// A hard shell on a monster: an arrow still in flight that strikes it is deflected and deals
// no damage.
#include "engine/scene/Component.h"

namespace tf {

class repelarrow : public Component {
 public:
  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tf
