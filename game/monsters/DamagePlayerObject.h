#pragma once
// A contact hazard: a monster's bullet that bursts on its first hit, a rock that breaks on its
// first hit, or a lasting hazard (a striking body part, an area) that replays its effect on
// every hit. The player's hurt box calls hit() and then reads the damage values. A bullet or a
// rock ends its own flight when it comes down to the ground line or flies too long.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/player/ContactHazard.h"
#include "game/player/HazardDamage.h"

namespace tf {

class AudioSource;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;

class DamagePlayerObject : public Component, public HazardDamage, public ContactHazard {
 public:
  static constexpr float kGroundY = -3.5f;

  Ref<ParticleSystem> effect;   // burst or hit effect
  Ref<Transform> staticBullet;  // the body of a static bullet, shrunk away after the hit
  Ref<Rigidbody2D> rb;
  Ref<Collider2D> staticOff, staticOn;  // the collider in flight, the field's after a discharge
  bool bullet = true;
  bool rock = false;
  bool finsihed = false;
  float longestTime = 10;
  bool staticEffect = false;
  int elementConvert = 0;  // 0 as stored, 1 ice and thunder trade places, other: no hit-point damage
  bool disperseEffect = false;
  Ref<AudioSource> hitSound;
  float pitch = 1;
  bool playedSOund = false;

  void reflect(Reflector& r) override;
  void start() override;

  void hit() override;
  void DestroySelf();
  GameObject& hazardObject() override { return gameObject(); }
  const HazardDamage& contactDamage() const override { return *this; }
  int elementConversion() const override { return elementConvert; }

 private:
  Routine flightWatch();
  Routine burst();
  Routine shrinkStatic();
  void stopBody();
  void staticDischarge();
};

}  // namespace tf
