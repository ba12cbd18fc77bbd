#pragma once
// Every monster's vitals and what the rest of the game needs of it as a target: full and
// remaining hit points, the element resistances that reduce arrow damage, the poison and stun
// gauges that arrows fill, its hit zones, its HUD panel or off-screen tracker, its death with
// the rewards it pays on each peer, and its sounds and camera shakes on animation cues. The
// host owns its hit points and position; clients follow the host's position and facing.
#include "engine/math/Vec2.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "game/monsters/HuntHud.h"
#include "game/player/ArrowDamageReceiver.h"

#include <memory>
#include <string>
#include <vector>

namespace tf {

class Animator;
class AudioSource;
class CameraShakeSource;
class EnemyController;
class FollowCamera;
class PlayerState;
class PositionConstraint;
class Sprite;
class targetHitZone;
struct SoundClip;

class EnemyState : public net::NetworkedComponent, public ArrowDamageReceiver {
 public:
  // Class-wide values of one running game.
  struct Shared {
    int amountMinonOnGround = 0;  // minions alive on the host
  };
  static Shared& shared(Engine& engine);

  InterfaceRef<HuntHud> ui;
  int hp = 0;                           // full hit points
  std::shared_ptr<const Sprite> enemy;  // the portrait, also the key of the monster kind
  Ref<Animator> animator;
  Ref<PositionConstraint> shadow;
  bool boss = false;  // a HUD panel, and the camera zooms out when it leaves the screen
  int NumItemToDrop = 0;
  std::vector<int> dropableItems;  // chance x 1000 + material index
  int moneyReward = 0;
  net::Replicated<float> remainHp{*this};        // bit 0
  net::Replicated<float> xPosRemote{*this};      // bit 1: the host's x
  net::Replicated<bool> remoteDirection{*this};  // bit 2: the host's horizontal scale is negative
  std::vector<Ref<targetHitZone>> hitZones;
  int index = -1;  // HUD panel
  bool die = false;
  Ref<EnemyController> ec;
  bool isMinon = false;
  Ref<FollowCamera> foundCam;
  float screenWorldHalfWidth = 0, scrrenWorldHalfHeight = 0;
  float referenceCamera = 0;  // smoothing velocity of the boss zoom
  Ref<Transform> topLimit;
  float fireResistance = 0, iceResistance = 0, thunderResistance = 0, darkResistance = 0, acidResistance = 0;
  float posionTriggerLimit = -1, stunTriggerLimit = -1;  // 0 or less: never
  int currrentPosionDamage = 0;                          // the last arrow's poison, dealt by each poison tick
  float posionlmit = 0, stunLmit = 0;                    // poison and stun gauges
  std::vector<Ref<CameraShakeSource>> shakeSourses;
  bool isTargetForTHisHunt = false;
  int Craftable = 0;
  std::vector<Ref<AudioSource>> sounds;
  std::vector<std::shared_ptr<const SoundClip>> clips;
  std::vector<float> soundspitch;
  int trackerIndex = -1;

  EnemyState();
  ~EnemyState() override;

  void reflect(Reflector& r) override;
  void onStartClient() override;
  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;

  // An arrow stuck in one of the zones, on every peer that saw it; real on the shooter's peer.
  void enemyDamage(int rawdamage, int fireDamage, int iceDamage, int thunderDamage, int posionDamage, int darkDamage,
                   int acidDamage, Vec2 pos, bool real, bool isAddStun);
  // What the arrow damage comes to after the resistances (poison is dealt by the ticks).
  int resistedDamage(int rawdamage, int fireDamage, int iceDamage, int thunderDamage, int darkDamage,
                     int acidDamage) const;
  void posioned(int damage, Vec2 pos);  // one poison tick, host only
  void startDie();
  // Gone at once, without rewards (a hunt being torn down).
  void instantDeath();
  // The host destroys the object; the network removes it everywhere else.
  void destroyEnemy();
  std::vector<int> calculateMaterialDropped();
  bool checkIfTargetMonster() const;
  void setupUi(HuntHud* input);
  // Host: a co-op hunter's arrow damage, arrived by command.
  void loseHitPoints(int damage) override;
  void setUpShadow(Transform* input);

  // Animation cues.
  void shakeCamera(int i);
  void playSound(const std::string& input);
  void playSoundGradual(const std::string& input);

  bool begun() const { return begun_; }

 private:
  PlayerState* localPlayer() const;
  Routine followPosition();
  Routine followFacing();
  Routine gradual(Ref<AudioSource> channel, float t, float v, float d);
  bool facingDiffers() const;
  void bossZoom();
  void trackers();
  void countDeath(bool showDrops);  // the kill's rewards and craftable for this peer's player

  bool begun_ = false;  // the network has started it here
};

}  // namespace tf
