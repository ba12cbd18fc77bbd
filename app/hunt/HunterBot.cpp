#include "app/hunt/HunterBot.h"

#include "engine/animation/Animator.h"
#include "engine/character/CharacterController2D.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/MonsterBehaviour.h"
#include "game/monsters/targetHitZone.h"
#include "game/player/BowAim.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/player/TrainingTarget.h"
#include "game/services/TutorialUi.h"
#include "game/services/progressionManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf::app {
namespace {

constexpr int kWalkFinger = 0, kBowFinger = 1, kTapFinger = 2;
constexpr float kBestRange = 9.0f;   // closes in to this distance before drawing
constexpr float kNearest = 2.5f;     // closer than this it backs off a little
constexpr float kHandHeight = 1.2f;  // where the arrows leave, above the feet
constexpr float kAimHeight = 0.45f;  // the middle of a small monster's hit zone
constexpr double kCharge = 0.75;     // seconds the bow is held drawn
// Against a big monster: shoot from between these distances, and roll through an attack that
// winds up facing the hunter this close (a charge covers more ground).
constexpr float kBigNear = 4.5f, kBigFar = 13.0f;
constexpr float kUnderfoot = 3.0f;
// Farther than this a roll would end in the middle of a breath or a spray: back off instead,
// unless it comes charging.
constexpr float kRollReach = 5.0f;  // this close an attack reaches whichever way the monster faces
constexpr float kStrikeReach = 10.0f, kChargeReach = 14.0f;
constexpr float kHazardNear = 3.5f;   // a hazard this close to the hunter's middle is about to land
constexpr float kRollStamina = 0.3f;  // a roll costs 0.2; never roll into the tired state
constexpr float kRollThrough = 0.6f;  // a roll only to get past keeps enough for a dodge after
constexpr int kDrinkBelow = 60;       // hit points

Vec2 px(float fx, float fy) { return {fx * HunterBot::kScreen.x, fy * HunterBot::kScreen.y}; }
TouchEvent ev(double t, int f, TouchPhase p, Vec2 at) { return {t, f, p, at}; }

}  // namespace

std::optional<float> HunterBot::launchAngle(float dx, float dy, float v, float g) {
  if (dx <= 0) return std::nullopt;
  const float v2 = v * v;
  const float disc = v2 * v2 - g * (g * dx * dx + 2 * dy * v2);
  if (disc < 0) return std::nullopt;
  return std::atan((v2 - std::sqrt(disc)) / (g * dx));
}

EnemyState* HunterBot::nearestMonster(Vec3 from) const {
  EnemyController* ec = engine_.scene().findObjectOfType<EnemyController>();
  if (!ec) return nullptr;
  EnemyState* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  GameObject& root = ec->gameObject();
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    auto* m = root.child(i)->getComponent<EnemyState>();
    if (!m || m->die || m->remainHp.get() <= 0) continue;
    const float d = std::fabs(m->transform().position().x - from.x);
    if (d < bestD) {
      bestD = d;
      best = m;
    }
  }
  return best;
}

void HunterBot::poll(double now, std::vector<TouchEvent>& out) {
  std::vector<TouchEvent> decided;
  if (!tapVisibleButton(now, decided)) decide(now, decided);
  queued_.add(decided);
  queued_.deliver(now, out);
}

// The guided hunt's next control, while its demonstrations show.
Button* HunterBot::tutorialNext() const {
  if (!progressionManager::shared(engine_).tutorialInprogress) return nullptr;
  TutorialUi* tutorial = engine_.scene().findObjectOfType<TutorialUi>();
  RectTransform* demo = tutorial && tutorial->uiBoxes.size() > 3 ? tutorial->uiBoxes[3].get() : nullptr;
  GameObject* next = demo && demo->gameObject().activeInHierarchy() ? demo->gameObject().find("Next") : nullptr;
  return next ? next->getComponent<Button>() : nullptr;
}

// The guided hunt's target still standing: the one to walk into first, then the one to shoot.
TrainingTarget* HunterBot::trainingTarget() const {
  if (!progressionManager::shared(engine_).tutorialInprogress) return nullptr;
  TrainingTarget* found = nullptr;
  for (TrainingTarget* t : engine_.scene().findObjectsOfType<TrainingTarget>())
    if (!found || (found->attack && !t->attack)) found = t;
  return found;
}

// The result screen's home control, the revive offer's decline and the guided hunt's next
// control (presses a second apart, as it takes them): a finger taps them.
bool HunterBot::tapVisibleButton(double now, std::vector<TouchEvent>& out) {
  if (now < nextTap_) return false;
  IngameMenu* menu = ui_.ingGameMenu.get();
  if (!menu) return false;
  Button* target = tutorialNext();
  if (menu->revivePanel && menu->revivePanel->gameObject().activeInHierarchy())
    if (GameObject* d = menu->revivePanel->gameObject().find("Decline")) target = d->getComponent<Button>();
  if (!target && menu->home && menu->home->isActiveAndEnabled() && menu->gameObject().activeInHierarchy() &&
      !EnemyController::shared(engine_).gameInProgess)
    target = menu->home.get();
  if (!target) return false;
  auto* rect = target->getComponent<RectTransform>();
  if (!rect) return false;
  if (phase_ != Phase::Idle) {
    stopWalking(now, out);
    if (phase_ == Phase::Drawing) out.push_back(ev(now, kBowFinger, TouchPhase::Ended, drawTo_));
    phase_ = Phase::Idle;
  }
  const Rect r = rect->screenRect();
  const Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
  out.push_back(ev(now, kTapFinger, TouchPhase::Began, at));
  out.push_back(ev(now + 0.05, kTapFinger, TouchPhase::Ended, at));
  nextTap_ = now + (target == tutorialNext() ? 1.2 : 1.0);
  return true;
}

void HunterBot::walk(double now, int side, std::vector<TouchEvent>& out) {
  if (phase_ == Phase::Walking && walkSide_ == side) return;
  stopWalking(now, out);
  walkSide_ = side;
  phase_ = Phase::Walking;
  out.push_back(ev(now, kWalkFinger, TouchPhase::Began, px(side < 0 ? 0.375f : 0.625f, 0.25f)));
  until_ = now + 0.3;  // held long enough to read as a walk, never as a tap
}

void HunterBot::stopWalking(double now, std::vector<TouchEvent>& out) {
  if (phase_ != Phase::Walking) return;
  out.push_back(ev(now, kWalkFinger, TouchPhase::Ended, px(walkSide_ < 0 ? 0.375f : 0.625f, 0.25f)));
  phase_ = Phase::Idle;
  walkSide_ = 0;
  until_ = now + 0.05;
}

bool HunterBot::draw(double now, const PlayerState& hunter, Vec3 target, bool facingRight,
                     std::vector<TouchEvent>& out) {
  const Vec3 at = hunter.transform().position();
  const float f = facingRight ? 1.0f : -1.0f;
  const float dx = (target.x - at.x) * f, dy = target.y + kAimHeight - (at.y + kHandHeight);
  auto angle = launchAngle(dx, dy, BowAim::kMaxForce, BowAim::kGravity);
  // A monster behind the hunter: drawing toward it turns the hunter round, in reach or not.
  const bool behind = (target.x > at.x) != hunter.getComponent<PlayerMovement>()->facingRight();
  if (!angle && behind) angle = 0.785f;
  if (!angle) return false;
  // The pull is the mirror of the shot, in screen fractions: 30 % of the screen is full force.
  const float pull = BowAim::kMaxForce / 100.0f;
  const Vec2 shot{f * std::cos(*angle) * pull, std::sin(*angle) * pull};
  drawOrigin_ = px(facingRight ? 0.72f : 0.28f, 0.6f);
  drawTo_ = {drawOrigin_.x - shot.x * kScreen.x, drawOrigin_.y - shot.y * kScreen.y};
  out.push_back(ev(now, kBowFinger, TouchPhase::Began, drawOrigin_));
  out.push_back(ev(now + 0.04, kBowFinger, TouchPhase::Moved, drawTo_));
  releaseAt_ = now + kCharge;
  phase_ = Phase::Drawing;
  return true;
}

// What a player reads off a big monster: it faces the hunter and its body has gone into one of
// its attacks, close enough to reach.
bool HunterBot::threatened(const PlayerState& hunter, const EnemyState& monster) const {
  GameObject& body = monster.gameObject();
  auto* animator = body.getComponentInChildren<Animator>();
  auto* behaviour = body.getComponent<MonsterBehaviour>();
  if (!animator || !behaviour || !behaviour->controller) return false;
  const std::string& pose = animator->currentStateName();
  if (pose.find("Attack") == std::string::npos || pose.find("End") != std::string::npos) return false;
  const float dx = hunter.transform().position().x - monster.transform().position().x;
  if (std::fabs(dx) < kUnderfoot) return true;
  if ((dx > 0) != behaviour->controller->m_FacingRight) return false;
  const bool charge = pose.rfind("ChargeAttack", 0) == 0;
  return std::fabs(dx) < (charge ? kChargeReach : kStrikeReach);
}

// A shot, a wave or a falling rock on its way, close by.
bool HunterBot::hazardClose(const PlayerState& hunter) const {
  const Vec3 at = hunter.transform().position();
  for (DamagePlayerObject* h : engine_.scene().findObjectsOfType<DamagePlayerObject>()) {
    const Vec3 p = h->transform().position();
    if (std::fabs(p.x - at.x) < kHazardNear && std::fabs(p.y - (at.y + kHandHeight)) < kHazardNear) return true;
  }
  return false;
}

bool HunterBot::charging(const EnemyState& monster) const {
  auto* animator = monster.gameObject().getComponentInChildren<Animator>();
  return animator && animator->currentStateName().rfind("ChargeAttack", 0) == 0;
}

// Tap, then touch again at once in the lower half: a roll forward, through the attack.
void HunterBot::roll(double now, std::vector<TouchEvent>& out) {
  stopWalking(now, out);
  const Vec2 at = px(0.5f, 0.3f);
  out.push_back(ev(now, kTapFinger, TouchPhase::Began, at));
  out.push_back(ev(now + 0.05, kTapFinger, TouchPhase::Ended, at));
  out.push_back(ev(now + 0.1, kTapFinger, TouchPhase::Began, at));
  out.push_back(ev(now + 0.15, kTapFinger, TouchPhase::Ended, at));
  ++rolls_;
  until_ = now + 0.75;  // the roll's length, and no tap of the next gesture reads as a third
}

// A tap in the middle of a HUD control, found by name as a player finds it on screen.
bool HunterBot::tap(double at, const char* hudObject, std::vector<TouchEvent>& out) {
  GameObject* control = ui_.gameObject().find(hudObject);
  if (!control || !control->activeInHierarchy()) return false;
  auto* rect = control->getComponent<RectTransform>();
  if (!rect) return false;
  const Rect r = rect->screenRect();
  const Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
  out.push_back(ev(at, kTapFinger, TouchPhase::Began, p));
  out.push_back(ev(at + 0.05, kTapFinger, TouchPhase::Ended, p));
  return true;
}

// Low on health: open the item bar, then tap the first slot that still holds something.
bool HunterBot::drink(double now, const PlayerState& hunter, std::vector<TouchEvent>& out) {
  if (drinkStep_ == 1) {
    drinkStep_ = 0;
    for (std::size_t i = 0; i < hunter.itemsEquipped.size() && i < 3; ++i) {
      if (hunter.itemsEquipped[i] <= 99) continue;
      const std::string slot = "HuntHud/Item" + std::to_string(i);
      if (!tap(now, slot.c_str(), out)) return false;
      ++drinks_;
      until_ = now + 0.45;
      return true;
    }
    return false;
  }
  if (hunter.vitals().HP >= kDrinkBelow) return false;
  bool any = false;
  for (std::size_t i = 0; i < hunter.itemsEquipped.size() && i < 3; ++i) any = any || hunter.itemsEquipped[i] > 99;
  if (!any || !tap(now, "HuntHud/ItemToggle", out)) return false;
  stopWalking(now, out);
  drinkStep_ = 1;
  until_ = now + 0.45;  // the bar grows open, and the next tap is no double tap
  return true;
}

void HunterBot::fightBig(double now, const PlayerState& hunter, const EnemyState& monster,
                         std::vector<TouchEvent>& out) {
  auto* move = hunter.getComponent<PlayerMovement>();
  const Vec3 at = hunter.transform().position();
  const Vec3 m = monster.transform().position();
  const float dx = m.x - at.x;
  const int side = dx < 0 ? -1 : 1;
  const bool canRoll = move->stamina > kRollStamina && !move->tired && !move->damaged;
  if (threatened(hunter, monster) || hazardClose(hunter)) {
    if (canRoll && (move->facingRight() == (side > 0)) && (std::fabs(dx) < kRollReach || charging(monster))) {
      roll(now, out);
      return;
    }
    // Back away while the breath or the legs recover; from under it, forward.
    walk(now, std::fabs(dx) < kUnderfoot ? (move->facingRight() ? 1 : -1) : -side, out);
    return;
  }
  if (drinkStep_ == 1) {
    drink(now, hunter, out);
    return;
  }
  if (std::fabs(dx) > kBigNear && drink(now, hunter, out)) return;
  if (std::fabs(dx) < kBigNear) {
    // Out from under it, to where its wind-ups can be read: forward, which is quicker than
    // backing off, through its legs with a roll if it stands ahead.
    const int ahead = move->facingRight() ? 1 : -1;
    if (ahead == side && std::fabs(dx) >= kUnderfoot && move->stamina > kRollThrough) {
      roll(now, out);
      return;
    }
    walk(now, std::fabs(dx) < kUnderfoot ? ahead : -side, out);
    return;
  }
  const bool facing = move->facingRight() == (side > 0);
  if (std::fabs(dx) > kBigFar && facing) {
    walk(now, side, out);
    return;
  }
  stopWalking(now, out);
  if (move->stamina < 0.35f || move->tired) return;  // keep the breath for a roll
  Vec3 aim = m;
  float best = -1;
  // The zone that takes the most damage, as a player learns where to aim.
  for (targetHitZone* z : monster.gameObject().getComponentsInChildren<targetHitZone>()) {
    if (z->isStun || z->disable || z->damageMultiplier <= best) continue;
    best = z->damageMultiplier;
    aim = z->transform().position();
  }
  if (best > 0) aim.y -= kAimHeight;
  if (!draw(now, hunter, aim, side > 0, out)) walk(now, side, out);
}

void HunterBot::decide(double now, std::vector<TouchEvent>& out) {
  if (now < until_) return;
  PlayerState* hunter = ui_.getPlayer();
  TrainingTarget* training = trainingTarget();
  if (!hunter || !PlayerMovement::shared(engine_).gameStart ||
      (!EnemyController::shared(engine_).gameInProgess && !training)) {
    stopWalking(now, out);
    return;
  }
  auto* move = hunter->getComponent<PlayerMovement>();
  if (!move) return;
  const Vec3 at = hunter->transform().position();
  EnemyState* monster = nearestMonster(at);
  const bool big = monster && monster->boss;
  if (phase_ == Phase::Drawing) {
    // A big monster winding up an attack cuts the draw short: loose and get out of the way.
    const bool danger = big && threatened(*hunter, *monster);
    if (now < releaseAt_ && !danger) return;
    out.push_back(ev(now, kBowFinger, TouchPhase::Ended, drawTo_));
    ++shots_;
    phase_ = Phase::Idle;
    until_ = now + 0.35;  // the next press must not read as the second tap of a double tap
    if (danger && move->stamina > kRollStamina && !move->tired) roll(now + 0.05, out);
    return;
  }
  if (!monster && training) {
    const Vec3 t = training->transform().position();
    const int side = t.x < at.x ? -1 : 1;
    if (!training->attack || std::fabs(t.x - at.x) > kBestRange || move->facingRight() != (side > 0)) {
      walk(now, side, out);  // into the movement target, or near enough to shoot
      return;
    }
    stopWalking(now, out);
    if (!draw(now, *hunter, t - Vec3{0, kAimHeight, 0}, side > 0, out)) walk(now, side, out);
    return;
  }
  if (!monster) {
    walk(now, 1, out);  // most monsters come in from the right
    return;
  }
  if (big) {
    fightBig(now, *hunter, *monster, out);
    return;
  }
  const Vec3 m = monster->transform().position();
  const float dx = m.x - at.x;
  const int side = dx < 0 ? -1 : 1;
  const bool facing = move->facingRight() == (side > 0);
  if (!facing) {
    stopWalking(now, out);
    draw(now, *hunter, m, side > 0, out);
    return;
  }
  if (std::fabs(dx) > kBestRange) {
    walk(now, side, out);
    return;
  }
  if (std::fabs(dx) < kNearest) {
    walk(now, -side, out);
    return;
  }
  stopWalking(now, out);
  if (move->stamina < 0.25f || move->tired) return;  // let it recover
  if (!draw(now, *hunter, m, side > 0, out)) walk(now, side, out);
}

}  // namespace tf::app
