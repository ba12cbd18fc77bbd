#pragma once
// One arrow: launched from the hand along its up axis, turned to face where it flies, stuck in
// a hit zone, bounced off the ground or a hard shell, shaken off, faded out and handed back to
// the pool of the player that loosed it.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace tf {

class Rigidbody2D;
class SpriteRenderer;
struct BowDamage;
struct SoundClip;

class ArrowMovement : public Component {
 public:
  static constexpr int kFlyingLayer = 10;
  static constexpr int kDroppedLayer = 13;
  using Pool = std::deque<Ref<GameObject>>;

  int baseDamage = 0, baseFireDamage = 0, baseIceDamage = 0, baseThunderDamage = 0, basePoisonDamage = 0,
      baseDarkDamage = 0, baseAcidDamage = 0;
  int rawdamage = 0, fireDamage = 0, iceDamage = 0, thunderDamage = 0, posionDamage = 0, darkDamage = 0, acidDamage = 0;
  float baseCritcalChance = 0, bsaeCriticalDamageMultiper = 0;
  float criticalchance = 0, criticalDamangeMultiper = 0;
  float size = 4;
  std::vector<std::shared_ptr<const SoundClip>> arrowSounds;  // 0-2 flight, 3-5 bounce, 6-8 stick, 9 dropped arrow
  Ref<Rigidbody2D> rb;
  Ref<Transform> effect, hitEffect, critialEffect;
  std::weak_ptr<Pool> inactiveQueue;
  bool realArrow = false;
  bool critical = false;
  bool inattck = false;
  RoutineHandle movementRoutine;

  void reflect(Reflector& r) override;
  void onCollisionEnter2D(const Collision2D& c) override;

  // criticalInfo: chance and multiplier bonus; elementalInfo: fire, ice, thunder, dark, acid
  // extras; posionInfo: poison extra and poison coating; baseStrength: this arrow's share.
  void launch(Vec3 initialPos, float initialRotate, Vec3 initialScale, float force, bool real,
              float rawDamageAdjustment, const std::array<float, 2>& criticalInfo,
              const std::array<float, 5>& elementalInfo, const std::array<float, 2>& posionInfo, float baseStrength);
  void setEffectSize(int mode);
  void stop();
  void drop();
  void hardshellHit();
  void arrowDisappear();
  void setOriginalQueue(const std::shared_ptr<Pool>& q) { inactiveQueue = q; }
  void applyBowDamage(const BowDamage& d);
  bool fading() const { return fading_; }

 private:
  Routine orientation();
  Routine fade();
  Routine hideTrailLater();
  void startOrientation();
  void stopOrientation();
  void unparent();
  void halt(bool kinematic);
  void playSound(int from, int to);  // a clip of [from, to] at random
  void decideDamage(float rawAdjustment, const std::array<float, 2>& criticalInfo,
                    const std::array<float, 5>& elementalInfo, const std::array<float, 2>& posionInfo, float s);
  SpriteRenderer* sprite() const;
  void showOnly(Transform* t, bool on);

  bool fading_ = false;
};

}  // namespace tf
