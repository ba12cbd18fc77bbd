#pragma once
// The behaviour of a mid-size monster: three attacks (weak, normal, charge) held back only by
// the attack rest, no rage, a shake every time too many arrows stick, and from the animations
// a wave flight with its fast flight, a shot and minion calls. A minion (its EnemyState's
// isMinon) walks and flies at half speed and keeps to a low wave.
#include "game/monsters/MonsterBehaviour.h"

#include <memory>

namespace tf {

class Prefab;

class midMonsterAttacker : public MonsterBehaviour {
 public:
  Ref<Transform> movableDamageSpawnPos;  // where the shot is created
  // The one shot every attack fires; it hides the list of shots big and legendary monsters keep.
  std::shared_ptr<const Prefab> bullet;
  int localRemoteWeakAttack = 0, localRemoteNormalAttack = 0, localRemoteChargeAttack = 0, localRemoteRun = 0,
      localRemoteTurn = 0;
  net::Replicated<int> RemoteWeakAttack{*this};    // 32
  net::Replicated<int> RemoteNormalAttack{*this};  // 64
  net::Replicated<int> RemoteChargeAttack{*this};  // 128
  net::Replicated<int> RemoteRun{*this};           // 256
  net::Replicated<int> RemoteTurn{*this};          // 512
  bool flyfastTracking = false;

  midMonsterAttacker();
  ~midMonsterAttacker() override;

  void reflect(Reflector& r) override;

  // Animation cues.
  void startFly(const std::string& flyingInstruction);  // "verticalLimit|sinScale|horizontalSpeed"
  void backtoNormalFlying();
  void genericShoot();
  void spawnMinon(const std::string& spawnInstruction);  // "max|count"

  bool minion() const;

 protected:
  Routine ShakeArrowOff(float duration) override;
  float speedFactor() const override { return minion() ? 0.5f : 1.0f; }

 private:
  Routine flight(float verticalLimit, float sinScale, float horizontalSpeed);
  Routine fastFlight();
  bool noMinionLogged_ = false;
};

}  // namespace tf
