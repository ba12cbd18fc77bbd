#pragma once
// The bow of PlayerMovement: the draw states, the aim that overrides the animated arms, the
// string, the dotted path, loosing the arrows, the arrow pool and the bow change, and the
// replay of another phone's shot. Static operations over the movement's own fields.
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace tf {

class GameObject;
class PlayerMovement;
class Prefab;
struct Touch;

class PlayerBow {
 public:
  static constexpr int kPoolSize = 10;

  static void initiateAttack(PlayerMovement& m);
  static void touchAttack(PlayerMovement& m, const Touch& t);
  static void prepareArrows(PlayerMovement& m, int mode);
  static void pullWeapon(PlayerMovement& m);
  static void readyArrowAttack(PlayerMovement& m);
  static void aim(PlayerMovement& m);
  static void releaseArrow(PlayerMovement& m);
  static void finishAttack(PlayerMovement& m);
  static void upArrowEffect(PlayerMovement& m, int mode);
  static void DownArrowEffect(PlayerMovement& m);
  static void changeArrowType(PlayerMovement& m, std::shared_ptr<const Prefab> newArrow, const Color& trajectory,
                              std::shared_ptr<const Prefab> newCharge, const Color& chargeColor1,
                              const Color& chargeColor2);
  static void removeAllArrow(PlayerMovement& m);
  static void makeArrows(PlayerMovement& m);
  static void refreshParameters(PlayerMovement& m);
  static Routine replayShot(PlayerMovement& m);

 private:
  static Routine stringRoutine(PlayerMovement& m);
  static Routine trajectoryRoutine(PlayerMovement& m);
  static GameObject* makeArrow(PlayerMovement& m);
  static void recordPose(PlayerMovement& m);
  static void playBow(PlayerMovement& m, int from, int to);
};

}  // namespace tf
