#pragma once
// Keeps a map's scenery pieces (trees, rocks, stalactites under a scenery layer) around the
// camera: a piece that falls more than half a span behind the view comes back a span ahead,
// so a few pieces make an endless row whatever the layer's parallax.
#include "engine/scene/Component.h"

namespace tf {

class SceneryRepeat : public Component {
 public:
  float span = 60;  // world units one round of the pieces covers

  void reflect(Reflector& r) override;
  void lateUpdate() override;

  // Moves x by whole spans into [centre - span/2, centre + span/2).
  static float wrap(float x, float centre, float span);
};

}  // namespace tf
