#pragma once
// An effect whose animation ends it with the destoryObject cue.
#include "engine/scene/Component.h"

namespace tf {

class effect : public Component {
 public:
  void reflect(Reflector& r) override;

  void destoryObject();
};

}  // namespace tf
