#pragma once
// How a raging monster shows it: while its behaviour is in rage, the body's sprites take a tint
// and an aura of particles runs. Every peer runs the rage, so every peer shows it.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class MonsterBehaviour;
class ParticleSystem;
class SpriteRenderer;

class RageLook : public Component {
 public:
  Ref<MonsterBehaviour> behaviour;
  Ref<Transform> body;  // the sprites below it are tinted
  Ref<ParticleSystem> aura;
  Color tint{1, 0.55f, 0.45f};

  void reflect(Reflector& r) override;
  void start() override;
  void update() override;

  bool showing() const { return showing_; }

 private:
  std::vector<Ref<SpriteRenderer>> sprites_;
  std::vector<Color> colours_;  // as the asset made them
  bool showing_ = false;
};

}  // namespace tf
