#pragma once
// The behaviour of a legendary monster: six attacks, each kept back after use until its
// animation restarts it; rage with its own table of chances; a shake animation at most once per
// shakeBuffer seconds; flight, teleport and, from the animations, shots in six ways (left where
// made, a volley launcher lobbing shells at the hunters, lasers that ride on one of three origins
// or stay where they were fired), strikes that fall on the ground around the hunters, and
// particles turned to the side it faces.
#include "game/monsters/MonsterBehaviour.h"

namespace tf {

class LegendaryMonsterAttacker : public MonsterBehaviour {
 public:
  static constexpr int kAttacks = 6;

  int localRemoteAttack1 = 0, localRemoteAttack2 = 0, localRemoteAttack3 = 0, localRemoteAttack4 = 0,
      localRemoteAttack5 = 0, localRemoteAttack6 = 0, localRemoteRun = 0, localRemoteTurn = 0, LocalRemoteRage = 0;
  net::Replicated<int> RemoteAttack1{*this};                                       // 32
  net::Replicated<int> RemoteAttack2{*this};                                       // 64
  net::Replicated<int> RemoteAttack3{*this};                                       // 128
  net::Replicated<int> RemoteAttack4{*this};                                       // 256
  net::Replicated<int> RemoteAttack5{*this};                                       // 512
  net::Replicated<int> RemoteAttack6{*this};                                       // 1024
  net::Replicated<int> RemoteRun{*this};                                           // 2048
  net::Replicated<int> RemoteTurn{*this};                                          // 4096
  net::Replicated<int> remoteRage{*this};                                          // 8192
  std::vector<Ref<Transform>> lazerReferencePts = std::vector<Ref<Transform>>(3);  // the laser origins

  LegendaryMonsterAttacker();
  ~LegendaryMonsterAttacker() override;

  void reflect(Reflector& r) override;

  // Animation cues.
  void genericShoot(const std::string& shootInstruction);  // "index|mode"
  // "bulletIndex|time|randomness|rangeMax|rangeMin|timeInterval": one strike at once and one
  // every timeInterval while the count stays below time; randomness is the chance to aim at a
  // hunter in the band.
  void onSpotShoot(const std::string& instruction);
  void inverseParticleEffect(const std::string& input);  // child indices

 protected:
  Routine ShakeArrowOff(float duration) override;

 private:
  Routine groundStrikes(int bulletIndex, float time, float randomness, float rangeMax, float rangeMin,
                        float timeInterval);
};

}  // namespace tf
