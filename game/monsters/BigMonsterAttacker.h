#pragma once
// The behaviour of a big monster: five attacks (a weak one, two normal, two charges), each kept
// back after use until its animation restarts it or a charge ends; rage with its own table of
// chances; a shake animation at most once per shakeBuffer seconds; and, from the animations,
// flight with take-off and cruise, a teleport beside the target, shots and charges that last
// a number of animation loops.
#include "game/monsters/MonsterBehaviour.h"

namespace tf {

class BigMonsterAttacker : public MonsterBehaviour {
 public:
  int localRemoteWeakAttack = 0, localRemoteNormalAttack1 = 0, localRemoteChargeAttack1 = 0,
      localRemoteNormalAttack2 = 0, localRemoteChargeAttack2 = 0, localRemoteRun = 0, localRemoteTurn = 0,
      LocalRemoteRage = 0;
  net::Replicated<int> RemoteWeakAttack{*this};     // 32
  net::Replicated<int> RemoteNormalAttack1{*this};  // 64
  net::Replicated<int> RemoteChargeAttack1{*this};  // 128
  net::Replicated<int> RemoteNormalAttack2{*this};  // 256
  net::Replicated<int> RemoteChargeAttack2{*this};  // 512
  net::Replicated<int> RemoteRun{*this};            // 1024
  net::Replicated<int> RemoteTurn{*this};           // 2048
  net::Replicated<int> remoteRage{*this};           // 4096
  bool inCharge = false;
  float chargeRemain = 0;

  BigMonsterAttacker();
  ~BigMonsterAttacker() override;

  void reflect(Reflector& r) override;

  // Animation cues (flight and teleport are MonsterBehaviour's).
  void manulToggleFlying(bool input);
  void genericShoot(const std::string& shootInstruction);  // "index" or "index|forceX|forceY"
  void continuousCharge(int chargeAmount);

 protected:
  Routine ShakeArrowOff(float duration) override;

 private:
  void manulToggleFlyingCue(int input);
};

}  // namespace tf
