/*
 * Puts the player's figure on a menu stand, follows the stand frame by frame, and later returns
 * the figure to the x and y saved at the start.
 */
#include "game/hub/PlayerStand.h"

#include "engine/scene/Component.h"
#include "game/player/PlayerState.h"

namespace tf {
namespace {
constexpr float kStandScale = 0.18f;  // the figure's size on the menu
constexpr float kWorldScale = 0.1f;
}  // namespace

void PlayerStand::bringOn(PlayerState& player, Transform& stand) {
  // Read before the move below, because putBack() returns the figure to these values.
  const Vec3 at = player.transform().position();
  originalPx = at.x;
  originalPy = at.y;
  setPlayerPosition(player, stand.position());
  player.gameObject().setActive(true);
  player.uiToggle("UI", kStandScale);
  // Has to be set before the routine starts, since its loop tests the flag first.
  playerMove = true;
  player_ = &player;
  stand_ = &stand;
  owner_.startRoutine(playerFollow(&player, &stand));
}

void PlayerStand::stop() {
  playerMove = false;
  if (!player_ || !stand_) return;
  const Vec3 at = stand_->position();
  setPlayerPosition(*player_, {at.x, at.y, 1});
}

// Does not clear playerMove, so stop() comes first; otherwise the routine would pull the figure
// back to the stand.
void PlayerStand::putBack(PlayerState& player) const {
  player.uiToggle("Player", kWorldScale);
  setPlayerPosition(player, {originalPx, originalPy, 1});
}

Routine PlayerStand::playerFollow(Ref<PlayerState> player, Ref<Transform> target) {
  while (playerMove && player && target) {
    const Vec3 at = target->position();
    setPlayerPosition(*player, {at.x, at.y, 1});
    co_await nextFrame();
  }
}

void PlayerStand::setPlayerPosition(PlayerState& player, Vec3 Target) { player.transform().setPosition(Target); }

}  // namespace tf
