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
// Against a big monster: shoot from between these distances, out of reach of its claws.
constexpr float kBigNear = 5.5f, kBigFar = 10.0f;
constexpr float kUnderfoot = 3.0f;  // this close it strikes whichever way it faces
// An attack winding up this close lands on the hunter: a strike of claws or jaws, rolled
// through; a breath or spray reaches farther and is backed out of.
constexpr float kStrikeReach = 5.0f, kBlastReach = 7.5f;
constexpr float kReachMargin = 1.5f;  // kept beyond the farthest an attack has been seen to reach
constexpr double kStrikeLead = 0.22;  // seconds into a strike's wind-up the roll starts
// A roll takes a few frames to start and the hunter cannot be hit for most of its half second;
// a jump clears a wave along the ground from a little after it starts.
constexpr double kLookAhead = 0.6, kRollLead = 0.3, kJumpLead = 0.4;
constexpr float kRamReach = 2.5f;        // a charge's front, ahead of the monster's middle
constexpr float kSlowestCharge = 12.0f;  // a charge only seen starting is taken to come at this
constexpr float kDodgeStamina = 0.25f;   // a dodge costs 0.2; never dodge into the tired state
constexpr float kShootStamina = 0.45f;   // draws only while a dodge is left after it
constexpr float kPestNear = 4.0f;        // a small monster this close is shot before the big one
// Hit points below which it drinks: early on, while the potions are many, with room for a heavy
// blow; later lower, so that they last a long hunt.
constexpr int kDrinkBelow = 60, kDrinkLate = 50;
constexpr double kLateAfter = 450;  // seconds of play
constexpr double kBeamLead = 1.3;   // a beam charging this close to burning is walked out of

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

EnemyState* HunterBot::nearestMonster(Vec3 from, bool big) const {
  EnemyController* ec = engine_.scene().findObjectOfType<EnemyController>();
  if (!ec) return nullptr;
  EnemyState* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  GameObject& root = ec->gameObject();
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    auto* m = root.child(i)->getComponent<EnemyState>();
    if (!m || m->die || m->remainHp.get() <= 0 || m->boss != big) continue;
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
  if (!target) {
    homeSeenAt_.reset();
    return false;
  }
  // A host going home takes the party with it: it lets the others read their own results first
  // (they leave on their own), for a while.
  if (target == menu->home.get() && ui_.coPlayers.size() > 1 && ui_.getPlayer() && ui_.getPlayer()->isServer()) {
    if (!homeSeenAt_) homeSeenAt_ = now;
    if (now - *homeSeenAt_ < kPartyWait) return false;
  }
  homeSeenAt_.reset();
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

// Where the bow finger comes down: behind the hunter, on the side it faces away from.
Vec2 HunterBot::drawOrigin(bool facingRight) { return px(facingRight ? 0.72f : 0.28f, 0.6f); }

std::optional<Vec2> HunterBot::aimFor(const PlayerState& hunter, Vec3 target, bool facingRight, float* flight) const {
  const Vec3 at = hunter.transform().position();
  const float f = facingRight ? 1.0f : -1.0f;
  const float dx = (target.x - at.x) * f, dy = target.y + kAimHeight - (at.y + kHandHeight);
  auto angle = launchAngle(dx, dy, BowAim::kMaxForce, BowAim::kGravity);
  // A monster behind the hunter: drawing toward it turns the hunter round, in reach or not.
  const bool behind = (target.x > at.x) != hunter.getComponent<PlayerMovement>()->facingRight();
  if (!angle && behind) angle = 0.785f;
  if (!angle) return std::nullopt;
  if (flight) *flight = dx > 0 ? dx / (BowAim::kMaxForce * std::cos(*angle)) : 0;
  // The pull is the mirror of the shot, in screen fractions: 30 % of the screen is full force.
  const float pull = BowAim::kMaxForce / 100.0f;
  const Vec2 shot{f * std::cos(*angle) * pull, std::sin(*angle) * pull};
  const Vec2 origin = drawOrigin(facingRight);
  return Vec2{origin.x - shot.x * kScreen.x, origin.y - shot.y * kScreen.y};
}

bool HunterBot::draw(double now, const PlayerState& hunter, Vec3 target, bool facingRight, std::vector<TouchEvent>& out,
                     EnemyState* followed) {
  const auto to = aimFor(hunter, target, facingRight, nullptr);
  if (!to) return false;
  drawOrigin_ = drawOrigin(facingRight);
  drawTo_ = *to;
  drawFacing_ = facingRight;
  followed_ = followed;
  out.push_back(ev(now, kBowFinger, TouchPhase::Began, drawOrigin_));
  out.push_back(ev(now + 0.04, kBowFinger, TouchPhase::Moved, drawTo_));
  releaseAt_ = now + kCharge;
  phase_ = Phase::Drawing;
  return true;
}

// A small monster drawn on keeps moving: the finger follows it to where it will be when the
// arrow gets there, as a player leads a bat in its swoop.
void HunterBot::followAim(double now, const PlayerState& hunter, std::vector<TouchEvent>& out) {
  EnemyState* m = followed_.get();
  if (!m || m->die || now < releaseAt_ - kCharge + 0.05) return;
  const Vec3 p = m->transform().position();
  float flight = 0;
  if (!aimFor(hunter, p, drawFacing_, &flight)) return;
  const float ahead = static_cast<float>(std::max(0.0, releaseAt_ - now)) + flight;
  const Vec3 lead = p + followedVelocity_ * ahead;
  if (const auto to = aimFor(hunter, lead, drawFacing_, nullptr)) {
    drawTo_ = *to;
    out.push_back(ev(now, kBowFinger, TouchPhase::Moved, drawTo_));
  }
}

// How fast the followed monster moves, from one look to the next.
void HunterBot::watchFollowed(double now) {
  EnemyState* m = followed_.get();
  if (!m) return;
  const Vec3 p = m->transform().position();
  if (followedSeenAt_ > 0 && now > followedSeenAt_ && followedSeen_ == m)
    followedVelocity_ = (p - followedLast_) * static_cast<float>(1.0 / (now - followedSeenAt_));
  else
    followedVelocity_ = {};
  followedSeen_ = m;
  followedLast_ = p;
  followedSeenAt_ = now;
}

// The attack a big monster's body has gone into, read off its pose: nothing while it walks,
// turns or rests, nor once the attack ends.
std::string HunterBot::attackPose(const EnemyState& monster) const {
  auto* animator = monster.gameObject().getComponentInChildren<Animator>();
  if (!animator) return {};
  const std::string& pose = animator->currentStateName();
  if (pose.find("Attack") == std::string::npos || pose.ends_with("End")) return {};
  return pose;
}

bool HunterBot::facesHunter(const PlayerState& hunter, const EnemyState& monster) const {
  auto* behaviour = monster.gameObject().getComponent<MonsterBehaviour>();
  if (!behaviour || !behaviour->controller) return false;
  const float dx = hunter.transform().position().x - monster.transform().position().x;
  return (dx > 0) == behaviour->controller->m_FacingRight;
}

// When the pose a monster is in now began, as a player notes the moment a wind-up starts.
// Also how fast it comes at the hunter, from where it was the last look.
double HunterBot::poseAge(double now, const PlayerState& hunter, const EnemyState& monster, const std::string& pose) {
  const float dist = std::fabs(monster.transform().position().x - hunter.transform().position().x);
  if (watched_ == &monster && now > lastLook_) approach_ = static_cast<float>((lastDist_ - dist) / (now - lastLook_));
  lastDist_ = dist;
  lastLook_ = now;
  if (watched_ != &monster || pose != watchedPose_) {
    watched_ = Ref<EnemyState>(const_cast<EnemyState*>(&monster));
    watchedPose_ = pose;
    poseSince_ = now;
    dodgedPose_ = false;
  }
  return now - poseSince_;
}

// Tap, then touch again at once: in the lower half a roll forward, in the upper half (or while
// the bow is drawn) a jump forward. Quick, so that it starts the moment it is decided.
void HunterBot::doubleTap(double now, bool upper, std::vector<TouchEvent>& out) {
  stopWalking(now, out);
  const Vec2 at = px(0.5f, upper ? 0.75f : 0.3f);
  out.push_back(ev(now, kTapFinger, TouchPhase::Began, at));
  out.push_back(ev(now + 0.03, kTapFinger, TouchPhase::Ended, at));
  out.push_back(ev(now + 0.06, kTapFinger, TouchPhase::Began, at));
  out.push_back(ev(now + 0.09, kTapFinger, TouchPhase::Ended, at));
}

void HunterBot::roll(double now, std::vector<TouchEvent>& out) {
  doubleTap(now, false, out);
  ++rolls_;
  until_ = now + 0.6;  // the roll's length, and no tap of the next gesture reads as a third
}

void HunterBot::jump(double now, std::vector<TouchEvent>& out) {
  doubleTap(now, true, out);
  until_ = now + 0.75;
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
  if (hunter.vitals().HP >= (now < kLateAfter ? kDrinkBelow : kDrinkLate)) return false;
  bool any = false;
  for (std::size_t i = 0; i < hunter.itemsEquipped.size() && i < 3; ++i) any = any || hunter.itemsEquipped[i] > 99;
  if (!any || !tap(now, "HuntHud/ItemToggle", out)) return false;
  stopWalking(now, out);
  drinkStep_ = 1;
  until_ = now + 0.45;  // the bar grows open, and the next tap is no double tap
  return true;
}

// Out of the way of what is coming: over a wave along the ground, through anything else with a
// roll timed so that the hunter cannot be hit when it lands. True when a move was made.
bool HunterBot::dodge(double now, const PlayerState& hunter, std::vector<TouchEvent>& out) {
  auto* move = hunter.getComponent<PlayerMovement>();
  if (move->stamina <= kDodgeStamina || move->tired || move->damaged || move->roll || move->jump) return false;
  const Vec3 at = hunter.transform().position();
  const auto contact = hazards_.soonest({at.x, at.y}, kLookAhead);
  if (!contact) return false;
  if (contact->marked) {
    if (move->drawing()) return false;
    walk(now, contact->x < at.x ? 1 : -1, out);  // off the mark before the strike comes down
    return true;
  }
  if (contact->low) {
    if (contact->in > kJumpLead) return false;
    jump(now, out);
    return true;
  }
  if (contact->in > kRollLead || move->drawing()) return false;
  // Among small monsters only, one coming at the hunter's front is backed away from: a roll
  // would carry him through it into the rest of the pack.
  const bool ahead = (contact->x > at.x) == move->facingRight();
  if (ahead && !nearestMonster(at, true)) {
    walk(now, contact->x < at.x ? 1 : -1, out);
    return true;
  }
  roll(now, out);
  return true;
}

// How far an attack reaches, as the hunter has learned it: at least a breath's length, farther
// once it has been hit from farther off.
float HunterBot::reachOf(const EnemyState& monster, const std::string& pose) const {
  const auto learned = reach_.find(monster.gameObject().name() + "/" + pose);
  return learned == reach_.end() ? kBlastReach : std::max(kBlastReach, learned->second);
}

// A hit taken while a big monster is in one of its attacks: that attack reaches this far.
void HunterBot::learnReach(const PlayerState& hunter, const EnemyState* big) {
  const int hp = hunter.vitals().HP;
  if (big && hp < lastHp_) {
    const std::string pose = attackPose(*big);
    if (!pose.empty()) {
      float& reach = reach_[big->gameObject().name() + "/" + pose];
      reach =
          std::max(reach, std::fabs(big->transform().position().x - hunter.transform().position().x) + kReachMargin);
    }
  }
  lastHp_ = hp;
}

void HunterBot::fightBig(double now, const PlayerState& hunter, const EnemyState& monster,
                         std::vector<TouchEvent>& out) {
  auto* move = hunter.getComponent<PlayerMovement>();
  const Vec3 at = hunter.transform().position();
  const Vec3 m = monster.transform().position();
  const float dx = m.x - at.x, dist = std::fabs(dx);
  const int side = dx < 0 ? -1 : 1;
  const bool facing = move->facingRight() == (side > 0);
  const bool canRoll = move->stamina > kDodgeStamina && !move->tired && !move->damaged && !move->drawing();
  const std::string pose = attackPose(monster);
  const double age = poseAge(now, hunter, monster, pose);
  const bool toward = facesHunter(hunter, monster) || dist < kUnderfoot;
  if (!pose.empty() && toward) {
    if (pose.rfind("Charge", 0) == 0) {
      // A charge: braced while it winds up, rolled through once it comes on, as late as the
      // roll still covers it.
      if (!pose.ends_with("Up") && !dodgedPose_ && canRoll &&
          (dist - kRamReach) / std::max(approach_, kSlowestCharge) <= kRollLead) {
        dodgedPose_ = true;
        roll(now, out);
        return;
      }
      stopWalking(now, out);
      return;
    }
    // Close by, a strike lands where the hunter stands: a roll then, once the wind-up is far
    // enough along that the roll still covers the blow. Farther, out of its reach.
    if (dist < kStrikeReach) {
      if (!dodgedPose_ && canRoll && age >= kStrikeLead) {
        dodgedPose_ = true;
        roll(now, out);
      } else if (dodgedPose_ || age < kStrikeLead) {
        walk(now, -side, out);
      }
      return;
    }
    if (dist < reachOf(monster, pose)) {
      walk(now, -side, out);
      return;
    }
  }
  if ((drinkStep_ == 1 || dist > kStrikeReach) && drink(now, hunter, out)) return;
  // Neither under it nor in front of its claws: back off; behind it, where it cannot strike,
  // only out from under its feet.
  if (dist < (toward ? kBigNear : kUnderfoot)) {
    walk(now, -side, out);
    return;
  }
  if (dist > kBigFar && facing) {
    walk(now, side, out);
    return;
  }
  stopWalking(now, out);
  // Keeps the breath for a dodge.
  if (move->stamina < kShootStamina || move->tired) return;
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

// Out of the line of a beam about to burn or burning: walked out, or rolled out once it burns.
bool HunterBot::escapeBeam(double now, const PlayerState& hunter, std::vector<TouchEvent>& out) {
  auto* move = hunter.getComponent<PlayerMovement>();
  const Vec3 at = hunter.transform().position();
  const auto beam = hazards_.beamOn({at.x, at.y}, kBeamLead);
  if (!beam) return false;
  const bool canRoll = move->stamina > kDodgeStamina && !move->tired && !move->damaged && !move->roll && !move->jump;
  if (beam->in <= kRollLead && canRoll && (beam->away == 0 || move->facingRight() == (beam->away > 0))) {
    roll(now, out);
    return true;
  }
  if (beam->away == 0) return false;
  walk(now, beam->away, out);
  return true;
}

void HunterBot::decide(double now, std::vector<TouchEvent>& out) {
  PlayerState* hunter = ui_.getPlayer();
  hazards_.look(engine_.scene(), now);
  if (now < until_) return;
  TrainingTarget* training = trainingTarget();
  if (!hunter || !PlayerMovement::shared(engine_).gameStart ||
      (!EnemyController::shared(engine_).gameInProgess && !training)) {
    stopWalking(now, out);
    return;
  }
  auto* move = hunter->getComponent<PlayerMovement>();
  if (!move) return;
  const Vec3 at = hunter->transform().position();
  EnemyState* big = nearestMonster(at, true);
  EnemyState* small = nearestMonster(at, false);
  learnReach(*hunter, big);
  // A small monster at the hunter's feet is dealt with first, and one within a shot while the
  // big one is neither close nor attacking: a pest left alive keeps biting the whole hunt long.
  // The big one is fought otherwise, with an eye on it all the time.
  const float bigDist = big ? std::fabs(big->transform().position().x - at.x) : 0;
  const float smallDist = small ? std::fabs(small->transform().position().x - at.x) : 0;
  const bool bigBusy = big && (bigDist <= kBigNear || !attackPose(*big).empty());
  const bool pest =
      small && ((smallDist < kPestNear && (!big || bigDist > kStrikeReach)) || (smallDist < kBestRange && !bigBusy));
  EnemyState* monster = big && !pest ? big : small;
  watchFollowed(now);
  if (phase_ == Phase::Drawing) {
    // Something on its way cuts the draw short: over a wave with the bow still drawn, or
    // loose and roll.
    const auto contact = hazards_.soonest({at.x, at.y}, kLookAhead);
    const bool wave =
        contact && contact->low && contact->in <= kJumpLead && !move->tired && move->stamina > kDodgeStamina;
    const std::string pose = big ? attackPose(*big) : std::string();
    const bool burn = hazards_.beamOn({at.x, at.y}, kBeamLead).has_value();
    const bool blow = burn || (contact && !contact->low) ||
                      (!pose.empty() && facesHunter(*hunter, *big) &&
                       (bigDist < reachOf(*big, pose) || pose.rfind("Charge", 0) == 0));
    if (wave) {
      jump(now, out);
      return;
    }
    followAim(now, *hunter, out);
    if (now < releaseAt_ && !blow) return;
    out.push_back(ev(now, kBowFinger, TouchPhase::Ended, drawTo_));
    ++shots_;
    phase_ = Phase::Idle;
    until_ = now + 0.25;  // the next press must not read as the second tap of a double tap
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
  if (escapeBeam(now, *hunter, out) || dodge(now, *hunter, out)) return;
  if (monster->boss) {
    fightBig(now, *hunter, *monster, out);
    return;
  }
  if (drink(now, *hunter, out)) return;
  const Vec3 m = monster->transform().position();
  const float dx = m.x - at.x;
  const int side = dx < 0 ? -1 : 1;
  const bool facing = move->facingRight() == (side > 0);
  if (!facing) {
    stopWalking(now, out);
    draw(now, *hunter, m, side > 0, out, monster);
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
  if (!draw(now, *hunter, m, side > 0, out, monster)) walk(now, side, out);
}

}  // namespace tf::app
