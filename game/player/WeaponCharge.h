#pragma once
// The charge effect of the equipped bow: an orb that gathers while the bow is held ready and
// bursts at each charge level (2, and 3 when the player may reach it), and its fade-out when
// the arrow leaves. It raises the bow's chargeLevel as the levels are reached.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <vector>

namespace tf {

class ParticleSystem;
class PlayerMovement;

class WeaponCharge : public Component {
 public:
  Ref<PlayerMovement> player;
  std::vector<Ref<ParticleSystem>> chargesEffects;  // 0 orb, 1 burst, 2-3 level 2, 4-5 level 3
  RoutineHandle current;
  std::vector<Vec3> scales;  // each effect's authored scale

  void reflect(Reflector& r) override;
  void awake() override;

  // mode true: charge with rate = the two waits and level = the highest extra level allowed;
  // mode false: fade out.
  void charge(const std::array<float, 2>& rate, bool mode, int level);

 private:
  Routine charging(std::array<float, 2> rate, int level);
  Routine fading();
  Routine shrink(Transform& t, float smoothTime);
  void show(std::size_t i);
  void hide(std::size_t i);
  void hideAll();
  Transform* effect(std::size_t i) const;
  void playSound(std::size_t clip);
};

}  // namespace tf
