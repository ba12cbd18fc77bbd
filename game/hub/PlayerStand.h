#pragma once
// The hunter's figure on the equipment menu: taken from where it stands in the hub onto the
// menu's stand, drawn with the interface while it rides in with the sliding panel, and put
// back on its own layer where it was when the menu closes. Its routine runs on the home
// screen, so it ends with it.
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace tf {

class Component;
class PlayerState;
class Transform;

class PlayerStand {
 public:
  // Run time.
  bool playerMove = false;               // the figure follows the stand
  float originalPx = 0, originalPy = 0;  // where the figure stood before the menu opened

  explicit PlayerStand(Component& owner) : owner_(owner) {}

  // Remembers where the player stands and brings it onto `stand`, which it follows until stop().
  void bringOn(PlayerState& player, Transform& stand);
  // The figure stays where the stand came to rest.
  void stop();
  // Back on the "Player" layer at its own scale, where it stood.
  void putBack(PlayerState& player) const;

 private:
  Routine playerFollow(Ref<PlayerState> player, Ref<Transform> target);
  static void setPlayerPosition(PlayerState& player, Vec3 Target);

  Component& owner_;
  Ref<PlayerState> player_;  // the figure on the stand, and the stand
  Ref<Transform> stand_;
};

}  // namespace tf
