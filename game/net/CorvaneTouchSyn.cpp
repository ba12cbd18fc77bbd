/*
 * Each frame the side with authority packs its inputs, position, status and death into one
 * command. The receiving handler unpacks it into replicated variables, and the sides without
 * authority copy those into the syn fields and ease their transform toward the reported position.
 * Equipment takes a separate path: stored first, then announced by a call that makes the copies
 * dress.
 */
#include "game/net/CorvaneTouchSyn.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/net/SyncedPlayer.h"

#include <limits>

namespace tf {

void CorvaneTouchSyn::update() {
  if (hasAuthority()) {
    // Every frame and in every state of the game: the lobby reads the ready status from it.
    BinaryWriter args;
    // The order is positional and must agree with the sample fields that onClientToServerSync
    // reads.
    codec_.write({synedMovement, synToubleTapMovement, synAttackMovement, synAttackDirection1, synAttackDirection2,
                  transform().position(), synstatus, synedDie},
                 args);
    CmdClientToServerSync(args);
    return;
  }
  if (!identity() || netId() == 0) return;  // not on the network (yet)
  synedMovement = targetMovement;
  synToubleTapMovement = targetToubleTapMovement;
  synAttackMovement = targetAttackMovement;
  synAttackDirection1 = targetattackDirection1;
  synAttackDirection2 = targetattackDirection2;
  synstatus = targetStatus;
  followOwner();
  if (targetDie) {
    synedDie = true;
    // Repeated every frame while targetDie holds, so fallAsOwnerReported has to bear being called
    // again.
    if (auto* p = getComponent<SyncedPlayer>()) p->fallAsOwnerReported();
  }
}

void CorvaneTouchSyn::followOwner() {
  const float dt = time().deltaTime();
  // With no time elapsed there is nothing to ease, and the smoothing is spared a zero step.
  if (dt <= 0) return;
  transform().setPosition(mathf::smoothDamp(transform().position(), targetPos.get(), reference, kEaseTime,
                                            std::numeric_limits<float>::infinity(), dt));
}

bool CorvaneTouchSyn::onClientToServerSync(BinaryReader& args) {
  const std::optional<TouchSample> s = codec_.read(args);
  // A sample that cannot be decoded is refused before any variable is set, so the targets keep
  // their last values.
  if (!s) return false;
  targetMovement.set(s->movement);
  targetToubleTapMovement.set(s->doubleTap);
  targetAttackMovement.set(s->attack);
  targetattackDirection1.set(s->aimAngle);
  targetattackDirection2.set(s->pull);
  targetPos.set(s->position);
  targetStatus.set(s->status);
  targetDie.set(s->dead);
  return true;
}

void CorvaneTouchSyn::onInitalMakePlayer(int amor, int weapon, const std::string& skills) {
  weaponEquipped.set(weapon);
  armorEquiiped.set(amor);
  skillEquiped.set(skills);
  startRoutine(askClientToInitiatePlayer());
}

Routine CorvaneTouchSyn::askClientToInitiatePlayer() {
  // The call carries no equipment itself; the wait gives the replicated values time to arrive
  // before the copies read them.
  co_await seconds(0.5);
  RpcClientMakePlayer();
}

void CorvaneTouchSyn::onClientMakePlayer() {
  if (isLocalPlayer()) return;  // the owner dressed itself
  if (auto* p = getComponent<SyncedPlayer>()) p->dressAsOwnerReported(armorEquiiped, weaponEquipped, skillEquiped);
}

}  // namespace tf
