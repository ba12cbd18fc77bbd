#pragma once
#include "engine/reflect/Reflector.h"

namespace tf {

// `count` particles at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  void reflect(Reflector& r) {
    r.field("time", time);
    r.field("count", count);
  }
};

}  // namespace tf
