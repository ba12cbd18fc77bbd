/*
 * Takes one monster from network start to removal on each peer. onStartClient fills in hit points,
 * HUD links and half the view size, then sets begun_, which the frame and physics methods wait
 * for. A hit travels from enemyDamage through the shooter's local player to the host, where
 * remainHp drops and is replicated. fixedUpdate sees it reach zero on each peer and runs startDie
 * once, which pays that peer's rewards. Removal is a separate step, destroyEnemy, that acts on the
 * host alone, while clients run two routines that trail the host's position and facing.
 */
#include "game/monsters/EnemyState.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraShakeSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/character/CharacterController2D.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/monsters/CueText.h"
#include "game/monsters/DeathFade.h"
#include "game/monsters/DropTable.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnvironmentController.h"
#include "game/monsters/targetHitZone.h"
#include "game/player/PlayerRoster.h"
#include "game/player/PlayerState.h"
#include "game/player/PositionConstraint.h"

#include <cmath>
#include <limits>

namespace tf {
namespace {
// Passed to smoothDamp as its top speed, so the smoothing time alone sets the pace.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
}

EnemyState::Shared& EnemyState::shared(Engine& engine) { return engine.slot<Shared>(); }

EnemyState::EnemyState() = default;
EnemyState::~EnemyState() = default;

void EnemyState::reflect(Reflector& r) {
  r.field("hp", hp);
  r.field("enemy", enemy);
  r.field("animator", animator);
  r.field("shadow", shadow);
  r.field("boss", boss);
  r.field("NumItemToDrop", NumItemToDrop);
  r.field("dropableItems", dropableItems);
  r.field("moneyReward", moneyReward);
  r.field("hitZones", hitZones);
  r.field("isMinon", isMinon);
  r.field("topLimit", topLimit);
  r.field("fireResistance", fireResistance);
  r.field("iceResistance", iceResistance);
  r.field("thunderResistance", thunderResistance);
  r.field("darkResistance", darkResistance);
  r.field("acidResistance", acidResistance);
  r.field("posionTriggerLimit", posionTriggerLimit);
  r.field("stunTriggerLimit", stunTriggerLimit);
  r.field("shakeSourses", shakeSourses);
  r.field("Craftable", Craftable);
  r.field("sounds", sounds);
  r.field("clips", clips);
  // Cues are bound by string, so renaming a method is harmless here but changing its string breaks
  // the animations that name it.
  r.cue("shakeCamera", &EnemyState::shakeCamera);
  r.cue("playSound", &EnemyState::playSound);
  r.cue("playSoundGradual", &EnemyState::playSoundGradual);
  r.cue("destroyEnemy", &EnemyState::destroyEnemy);
  r.cue("instantDeath", &EnemyState::instantDeath);
}

// ---- start-up, on every peer as the network starts the monster there ----

void EnemyState::onStartClient() {
  // Half the view at an orthographic size of 6; at an aspect of 1.5 the half width is 9. Both stay
  // fixed while bossZoom changes the size, so zooming out does not by itself bring a boss back
  // inside the limits and reverse the zoom.
  scrrenWorldHalfHeight = 6;
  const Camera* cam = Camera::main(engine());
  screenWorldHalfWidth = 6 * (cam ? cam->aspect() : 1.0f);
  if (!topLimit) topLimit = &transform();
  foundCam = scene().findObjectOfType<FollowCamera>();
  // Has to precede checkIfTargetMonster below, which asks this HUD and answers false without one.
  setupUi(scene().findObjectOfType<HuntHud>());
  ec = scene().findObjectOfType<EnemyController>();
  if (ec) {
    setUpShadow(ec->floor.get());
    gameObject().setParent(&ec->gameObject(), true);
  } else if (auto* environment = scene().findObjectOfType<EnvironmentController>()) {
    setUpShadow(environment->border.get());
  }
  // Every peer, so that a client does not read the spawn's unset value as a death.
  remainHp.set(static_cast<float>(hp));
  isTargetForTHisHunt = checkIfTargetMonster();
  soundspitch.clear();
  // Keeps the pitches from before playSound varies them. An empty source still gets an entry, so
  // the indices match those of sounds.
  for (const Ref<AudioSource>& s : sounds) soundspitch.push_back(s ? s->pitch() : 1.0f);
  // Set only after remainHp is filled in; fixedUpdate would otherwise take the unset value for a
  // death.
  begun_ = true;
  if (isServer()) {
    xPosRemote.set(transform().position().x);
    remoteDirection.set(transform().localScale().x < 0);
  } else {
    startRoutine(followPosition());
    startRoutine(followFacing());
  }
}

void EnemyState::setupUi(HuntHud* input) {
  ui = input;
  // The index stays -1 for anything but a boss, and for a boss without a HUD.
  index = boss && ui ? ui->createEnemyPanel(enemy, true) : -1;
}

PlayerState* EnemyState::localPlayer() const {
  const auto* roster = scene().findObjectOfType<PlayerRoster>();
  return roster ? roster->getPlayer() : nullptr;
}

// Nothing stops the value at zero: 10 left and a hit of 25 leaves -15, which is why the death
// tests compare with <= 0.
void EnemyState::loseHitPoints(int damage) { remainHp.set(remainHp.get() - static_cast<float>(damage)); }

void EnemyState::setUpShadow(Transform* input) {
  if (shadow) shadow->setSources({{input, 1.0f}});
}

bool EnemyState::checkIfTargetMonster() const { return ui && ui->isHuntTarget(enemy); }

// ---- every frame and physics step ----

void EnemyState::update() {
  if (!begun_ || !isServer()) return;
  xPosRemote.set(transform().position().x);
  // A negative horizontal scale is the mirrored facing; facingDiffers reads the flag the same way
  // on clients.
  remoteDirection.set(transform().localScale().x < 0);
}

void EnemyState::fixedUpdate() {
  if (!begun_) return;
  // Hit points stay at or below zero after the kill, so the die flag is what keeps later steps
  // from paying the rewards again.
  if (remainHp.get() <= 0 && !die) startDie();
  if (boss) bossZoom();
  // Stops at death because startDie has taken the tracker away and another step would bring it
  // back.
  if (isServer() && isTargetForTHisHunt && !boss && !isMinon && !die) trackers();
}

// Eases the camera size between 6 and 7.7 while the boss is inside or outside the view limits.
// Only the left, right and upper edges count, the last measured at topLimit. The smoothing time is
// 3 on the way out and 6 on the way back, and both directions share referenceCamera, so a reversal
// carries on from the current speed.
void EnemyState::bossZoom() {
  const Camera* cam = Camera::main(engine());
  if (!cam || !foundCam) return;
  const Vec3 c = cam->transform().position();
  const float x = transform().position().x;
  const float top = topLimit ? topLimit->position().y : transform().position().y;
  const bool offScreen =
      x < c.x - screenWorldHalfWidth || x > c.x + screenWorldHalfWidth || top > c.y + scrrenWorldHalfHeight;
  const float size = foundCam->orthographicSize();
  const float dt = time().fixedDeltaTime();
  if (offScreen && size < 7.7f)
    foundCam->setOrthographicSize(mathf::smoothDamp(size, 7.7f, referenceCamera, 3, kNoLimit, dt));
  else if (!offScreen && size > 6)
    foundCam->setOrthographicSize(mathf::smoothDamp(size, 6, referenceCamera, 6, kNoLimit, dt));
}

// Host only: a hunt target out of view gets a tracker on its side; height plays no part.
void EnemyState::trackers() {
  const Camera* cam = Camera::main(engine());
  if (!cam || !ui) return;
  const float cx = cam->transform().position().x;
  const float x = transform().position().x;
  if (x < cx - screenWorldHalfWidth) {
    // The returned index is kept and handed back on the next step, with -1 standing for no
    // tracker.
    trackerIndex = ui->trackerAppear(enemy, false, trackerIndex);
  } else if (x > cx + screenWorldHalfWidth) {
    trackerIndex = ui->trackerAppear(enemy, true, trackerIndex);
  } else if (trackerIndex != -1) {
    ui->trackerDisappear(trackerIndex);
    trackerIndex = -1;
  }
}

// ---- damage ----

int EnemyState::resistedDamage(int rawdamage, int fireDamage, int iceDamage, int thunderDamage, int darkDamage,
                               int acidDamage) const {
  // Single precision, left to right, as the numbers have always come out.
  float d = static_cast<float>(rawdamage + fireDamage);
  // Each element adds its damage and then takes off the resisted share. With raw 10, fire 20 and a
  // fire resistance of 0.25, the sum is 30 - 5 = 25. A resistance of 1 cancels the element, and a
  // negative one adds to it.
  d = d - fireResistance * static_cast<float>(fireDamage);
  d = d + static_cast<float>(iceDamage);
  d = d - iceResistance * static_cast<float>(iceDamage);
  d = d + static_cast<float>(thunderDamage);
  d = d - thunderResistance * static_cast<float>(thunderDamage);
  d = d + static_cast<float>(darkDamage);
  d = d - darkResistance * static_cast<float>(darkDamage);
  d = d + static_cast<float>(acidDamage);
  d = d - acidResistance * static_cast<float>(acidDamage);
  // The cast drops the fraction, so 25.9 counts as 25.
  return static_cast<int>(d);
}

// Fills the gauges and shows the damage number wherever it is called, but leaves remainHp alone.
// Only a real hit goes on to the host, so an arrow seen by several peers costs the monster its hit
// points once.
void EnemyState::enemyDamage(int rawdamage, int fireDamage, int iceDamage, int thunderDamage, int posionDamage,
                             int darkDamage, int acidDamage, Vec2 pos, bool real, bool isAddStun) {
  // The gauges count arrows, not strength: a poison of 1 and a poison of 50 both add one.
  if (posionDamage >= 1) posionlmit += 1;
  if (isAddStun) stunLmit += 1;
  currrentPosionDamage = posionDamage;  // a clean arrow during a poisoning makes the ticks clean too
  const int damage = resistedDamage(rawdamage, fireDamage, iceDamage, thunderDamage, darkDamage, acidDamage);
  // remainHp does not include this hit yet, so the bar's fraction is worked out ahead: 100 left of
  // 200 and a hit of 50 gives 0.25.
  if (ui) ui->damageAppear(pos, damage, index, (remainHp.get() - static_cast<float>(damage)) / static_cast<float>(hp));
  if (!real) return;
  // Only the shooter's peer makes it count; every peer's hit points follow the host.
  PlayerState* player = localPlayer();
  if (!player) {
    log::error("A hit on '{}' counts but there is no local player to send it", gameObject().name());
    return;
  }
  // The command names the object that carries the network identity when there is one; destroyEnemy
  // picks its object the same way.
  GameObject* monster = identity() ? &identity()->gameObject() : &gameObject();
  player->CmdDamage(monster, damage);
  player->drainHp();
}

// Resistances play no part in a tick. The hit points are lowered first, so the fraction shown can
// be read straight from remainHp, unlike in enemyDamage.
void EnemyState::posioned(int damage, Vec2 pos) {
  remainHp.set(remainHp.get() - static_cast<float>(damage));
  if (ui) ui->damageAppear(pos, damage, index, remainHp.get() / static_cast<float>(hp));
}

// ---- death and removal ----

void EnemyState::startDie() {
  // Raised before anything else: fixedUpdate and onDestroy both test it, so one death is counted
  // once.
  die = true;
  if (boss && ui) ui->enemyPanelDown(index);
  // Only the host runs trackers, so on a client the index is still -1 and this is skipped.
  if (isTargetForTHisHunt && trackerIndex != -1) {
    if (ui) ui->trackerDisappear(trackerIndex);
    trackerIndex = -1;
  }
  if (animator) animator->setBool("Die", true);
  if (!getComponent<DeathFade>()) gameObject().addComponent<DeathFade>();
  for (const Ref<targetHitZone>& z : hitZones)
    if (z) z->arrowsDisappear();
  countDeath(true);
}

// A copy whose last hit points arrive in the same message batch as its removal (a host that
// goes home at once after the kill) is gone before its next step: its kill still counts here.
void EnemyState::onDestroy() {
  // Skips a copy that never started, was already counted or is removed alive, so tearing down a
  // hunt pays nothing. The host is left out as well.
  if (!begun_ || die || remainHp.get() > 0 || isServer() || !ui) return;
  die = true;
  // No flying drops, since the monster they would start from is being removed.
  countDeath(false);
}

void EnemyState::countDeath(bool showDrops) {
  // Each peer pays its own player for the kill.
  if (!ui || !ui->countsKills()) {
    log::error("'{}' died with no in-hunt menu to pay its rewards", gameObject().name());
    return;
  }
  // Drawn once and used twice, so the drops that fly are the ones that were counted.
  const std::vector<int> drops = calculateMaterialDropped();
  // A minion pays drops and money but passes no portrait, so its kill is not tied to a monster
  // kind; it also gives no craftable below.
  ui->countKill(isMinon ? nullptr : enemy, drops, moneyReward);
  if (showDrops) ui->dropsFly(transform().position().xy(), drops);
  if (isMinon) return;
  if (PlayerState* player = localPlayer()) player->addCraftable(Craftable);
}

std::vector<int> EnemyState::calculateMaterialDropped() {
  return DropTable::draw(dropableItems, NumItemToDrop, random());
}

// Leaves die and remainHp untouched, so a monster that still has hit points goes without
// countDeath running on any peer.
void EnemyState::instantDeath() {
  for (const Ref<targetHitZone>& z : hitZones)
    if (z) z->arrowsDisappear();
  destroyEnemy();
}

void EnemyState::destroyEnemy() {
  if (!isServer()) return;
  GameObject& monster = identity() ? identity()->gameObject() : gameObject();
  if (monster.isPendingDestroy()) return;  // already on its way: count a minion once
  scene().destroy(monster);
  if (isMinon) shared(engine()).amountMinonOnGround -= 1;
}

// ---- clients follow the host ----

Routine EnemyState::followPosition() {
  co_await seconds(1);
  Vec3 velocity;
  for (;;) {
    const Vec3 p = transform().position();
    // Only x follows the host; y and z stay the copy's own. Gaps of up to 0.1 are left alone, and
    // a dead monster stays where it fell.
    if (remainHp.get() > 0 && std::fabs(p.x - xPosRemote.get()) > 0.1f)
      transform().setPosition(
          mathf::smoothDamp(p, Vec3{xPosRemote.get(), p.y, p.z}, velocity, 0.1f, kNoLimit, time().deltaTime()));
    co_await nextFrame();
  }
}

// A scale of exactly zero counts as matching either way, so it never asks for a turn.
bool EnemyState::facingDiffers() const {
  const float sx = transform().localScale().x;
  return remoteDirection.get() ? sx > 0 : sx < 0;
}

Routine EnemyState::followFacing() {
  co_await seconds(1.5);
  for (;;) {
    if (remainHp.get() > 0 && facingDiffers()) {
      // The difference must still be there after 1.5 seconds, so a quick turn and back is not
      // shown. With a check every half second, a lasting turn appears roughly 1.5 to 2 seconds
      // late.
      co_await seconds(1.5);
      if (facingDiffers()) {
        if (auto* c = getComponent<CharacterController2D>()) {
          c->Flip();
        } else {
          Vec3 s = transform().localScale();
          s.x = -s.x;
          transform().setLocalScale(s);
        }
      }
    }
    co_await seconds(0.5);
  }
}

// ---- sounds and shakes ----

void EnemyState::shakeCamera(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= shakeSourses.size() || !shakeSourses[static_cast<std::size_t>(i)]) {
    log::error("shakeCamera({}) on '{}', which has {} shake sources", i, gameObject().name(), shakeSourses.size());
    return;
  }
  shakeSourses[static_cast<std::size_t>(i)]->generateImpulse();
}

// The cue holds a channel, a first clip and an end clip. The bounds test treats the end as
// excluded: 0, 2, 5 needs clips 2 to 4 to exist. Taking the larger of a and b - 1 also covers an
// end that is not above the first.
void EnemyState::playSound(const std::string& input) {
  const auto n = CueText::numbers(input, 3);
  const int s = n ? static_cast<int>((*n)[0]) : -1;
  const int a = n ? static_cast<int>((*n)[1]) : 0, b = n ? static_cast<int>((*n)[2]) : 0;
  const auto channel = static_cast<std::size_t>(s);
  if (!n || s < 0 || channel >= sounds.size() || !sounds[channel] || a < 0 || clips.empty() ||
      static_cast<std::size_t>(std::max(a, b - 1)) >= clips.size()) {
    log::error("playSound(\"{}\") on '{}' does not fit its {} channels and {} clips", input, gameObject().name(),
               sounds.size(), clips.size());
    return;
  }
  AudioSource& src = *sounds[channel];
  src.stop();
  // Starting from the saved pitch keeps the random offsets from adding up over many plays. A pitch
  // of 1 varies between 0.85 and 1.15; pitches of 0.5 or less are left as they are.
  const float authored = channel < soundspitch.size() ? soundspitch[channel] : src.pitch();
  if (authored > 0.5f) src.setPitch(authored + random().range(-0.15f, 0.15f));
  src.setClip(clips[static_cast<std::size_t>(random().range(a, b))]);
  src.play();
}

void EnemyState::playSoundGradual(const std::string& input) {
  const auto n = CueText::numbers(input, 4);
  const int s = n ? static_cast<int>((*n)[0]) : -1;
  if (!n || s < 0 || static_cast<std::size_t>(s) >= sounds.size() || !sounds[static_cast<std::size_t>(s)]) {
    log::error("playSoundGradual(\"{}\") on '{}' does not fit its {} channels", input, gameObject().name(),
               sounds.size());
    return;
  }
  AudioSource& src = *sounds[static_cast<std::size_t>(s)];
  src.setVolume(0);
  src.stop();
  src.play();
  startRoutine(gradual(&src, (*n)[1], (*n)[2], (*n)[3]));
}

// Each frame adds its share of v, so frames of 0.02 s with t = 2 and v = 0.5 add 0.005 each, about
// 0.5 in all. The channel is tested again after each wait because the source can disappear
// meanwhile. A t of zero skips both loops.
Routine EnemyState::gradual(Ref<AudioSource> channel, float t, float v, float d) {
  for (double elapsed = 0; elapsed < t && channel; elapsed += time().deltaTime()) {
    channel->setVolume(channel->volume() + v * time().deltaTime() / t);
    co_await nextFrame();
  }
  co_await seconds(d);
  for (double elapsed = 0; elapsed < t && channel; elapsed += time().deltaTime()) {
    channel->setVolume(channel->volume() - v * time().deltaTime() / t);
    co_await nextFrame();
  }
  if (!channel) co_return;
  // Frame times rarely add up to exactly t, so the volume is set to zero outright.
  channel->setVolume(0);
  channel->stop();
}

}  // namespace tf
