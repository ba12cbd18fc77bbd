#pragma once
// Carries one player's inputs, position, status and death from the phone that owns the player
// to every other phone, and its armour, bow and skills so that the others can dress its copy.
// The owner sends every frame; the host keeps the values in replicated variables; every other
// phone copies them into the syn fields that its movement code replays.
#include "engine/math/Vec3.h"
#include "engine/net/NetworkedComponent.h"
#include "game/net/TouchSampleCodec.h"

#include <string>

namespace tf {

class CorvaneTouchSyn : public net::NetworkedComponent {
 public:
  // Replicated, in wire order (bits 0-10).
  net::Replicated<int> targetMovement{*this};
  net::Replicated<int> targetToubleTapMovement{*this};
  net::Replicated<int> targetAttackMovement{*this};
  net::Replicated<float> targetattackDirection1{*this};
  net::Replicated<float> targetattackDirection2{*this};
  net::Replicated<Vec3> targetPos{*this};
  net::Replicated<int> targetStatus{*this};
  net::Replicated<bool> targetDie{*this};
  net::Replicated<int> weaponEquipped{*this, -1};
  net::Replicated<int> armorEquiiped{*this, -1};
  net::Replicated<std::string> skillEquiped{*this};

  // What the movement code writes on the owner's phone and reads on the others.
  int synedMovement = 0;
  int synToubleTapMovement = 0;
  int synAttackMovement = 0;
  float synAttackDirection1 = 0;
  float synAttackDirection2 = 0;
  int synstatus = 0;
  bool synedDie = false;
  Vec3 reference;  // velocity state of the position easing

  static constexpr float kEaseTime = 0.2f;  // smoothing time of a copy easing toward its owner

  // Carries remoteMovement, remoteDouble, remoteAttack, remoteAtk1, remoteAtk2, remotePos,
  // remoteStatus and IsDead in the compact form of TouchSampleCodec.
  net::CodedCommand CmdClientToServerSync{*this, "CmdClientToServerSync", &CorvaneTouchSyn::onClientToServerSync};
  net::Command<int, int, std::string> CmdInitalMakePlayer{*this, "CmdInitalMakePlayer",
                                                          &CorvaneTouchSyn::onInitalMakePlayer};
  net::ClientCall<> RpcClientMakePlayer{*this, "RpcClientMakePlayer", &CorvaneTouchSyn::onClientMakePlayer};

  void update() override;

  // Host: dress the copies everywhere once the owner's equipment has settled.
  Routine askClientToInitiatePlayer();

 private:
  bool onClientToServerSync(BinaryReader& args);
  void onInitalMakePlayer(int amor, int weapon, const std::string& skills);
  void onClientMakePlayer();
  void followOwner();

  RoutineHandle asking_;
  TouchSampleCodec codec_;
};

}  // namespace tf
