#pragma once
// The bow, a part of PlayerMovement: the draw states, the aim that overrides the animated
// arms, the string, the dotted path, loosing the arrows, the arrow pool and the bow change,
// and the replay of another phone's shot. It owns the bow's state; its asset fields are
// reflected by the movement, under their flat names, through reflect(). Of its movement it
// uses the component's services (its timed routines run on it and end with it), the
// animator, the sync and the player state it points at, and the queries and operations the
// movement names for its parts.
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class GameObject;
class LineRenderer;
class PlayerMovement;
class Prefab;
class Reflector;
class Transform;
class TwoBoneIkSolver;
class WeaponCharge;
struct BowDamage;
struct SoundClip;
struct Touch;

class PlayerBow {
 public:
  static constexpr int kPoolSize = 10;
  using ArrowPool = std::deque<Ref<GameObject>>;

  explicit PlayerBow(PlayerMovement& owner) : owner_(owner) {}
  PlayerBow(const PlayerBow&) = delete;
  PlayerBow& operator=(const PlayerBow&) = delete;

  // ---- set by the asset (reflect) ----
  Ref<LineRenderer> arrowTrajectory;
  std::shared_ptr<const Prefab> arrow;
  Ref<Transform> shootingHandPos, weaponStringPos;
  Ref<Transform> arrowEffect;
  std::vector<Ref<Transform>> arrows;  // in the hand; 0 is the nocked arrow
  Ref<Transform> solverWeaponTarget, solverPullTarget, weaponOrigin, pullOrigin, head, attackPosHolder;
  std::vector<Ref<Transform>> attackPoses;
  Ref<TwoBoneIkSolver> sovlerWeapon, solverPull;
  Ref<WeaponCharge> charge;
  int num_arrow_prepare = 3;
  std::vector<std::shared_ptr<const SoundClip>> attackSounds;

  // ---- the draw ----
  bool prepareAttack = false, attack = false, fastAttack = false, readyAttack = false;
  Vec3 attackPos;  // where the aiming finger is, pixels
  int chargeLevel = 1;
  std::shared_ptr<ArrowPool> inactiveArrow = std::make_shared<ArrowPool>();
  std::array<Vec3, 5> previousAttackPos{};
  float forceValue = 0;
  int num_arrow_onHand = 0;
  std::shared_ptr<const BowDamage> bowDamage;  // what this player's arrows carry (PlayerState sets it)
  bool replayingShot = false;                  // another copy's shot is being replayed
  // Smoothing state of the aim rig: pull origin, pull target, weapon origin, weapon target;
  // the head's angle; the string's return.
  std::array<Vec3, 4> rigVelocity{};
  float headVelocity = 0;
  Vec3 stringVelocity;

  // The asset fields, in the order and under the names of the movement's reflect().
  void reflect(Reflector& r);
  void start();      // an empty pool
  void onDestroy();  // the pooled arrows are scene objects of their own: they go along

  bool drawing() const { return prepareAttack || fastAttack; }

  // The draw, from the gesture through the draw animation's cues to the shot.
  void initiateAttack();
  // The aiming finger: true when the draw is let go (lifted, or tired or hit while drawing).
  bool touchAttack(const Touch& t);
  void prepareArrows(int mode);
  void pullWeapon();
  void readyArrowAttack();
  // Each late update of a ready bow: the rig follows the pull from `origin` (pixels, where
  // the aiming finger came down) on the local phone, the published aim on the others.
  void aim(const Vec3& origin);
  void releaseArrow();
  void finishAttack();
  // Another phone's shot is on: replayed, unless one is being replayed already.
  void replayRemoteShot();
  void refreshParameters();  // the draw states into the animator
  // A mirrored hunter bends its arms the other way.
  void flipArms();
  void uiToggle(const std::string& layer);

  // The glow of the nocked arrow at charge levels 2 and 3 (the charge effect's cues).
  void upArrowEffect(int mode);
  void DownArrowEffect();

  // The bow change and the pool of arrows to loose.
  void changeArrowType(std::shared_ptr<const Prefab> newArrow, const Color& trajectory,
                       std::shared_ptr<const Prefab> newCharge, const Color& chargeColor1, const Color& chargeColor2);
  void removeAllArrow();
  void makeArrows();

 private:
  Routine replayShot();
  Routine stringRoutine();
  Routine trajectoryRoutine();
  GameObject* makeArrow();
  std::array<Transform*, 4> rigTargets() const;
  void recordPose();
  void playBow(int from, int to);

  PlayerMovement& owner_;
};

}  // namespace tf
