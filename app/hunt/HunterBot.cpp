#include "app/hunt/HunterBot.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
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
  const auto angle = launchAngle(dx, dy, BowAim::kMaxForce, BowAim::kGravity);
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
  if (phase_ == Phase::Drawing) {
    if (now < releaseAt_) return;
    out.push_back(ev(now, kBowFinger, TouchPhase::Ended, drawTo_));
    ++shots_;
    phase_ = Phase::Idle;
    until_ = now + 0.35;  // the next press must not read as the second tap of a double tap
    return;
  }
  const Vec3 at = hunter->transform().position();
  EnemyState* monster = nearestMonster(at);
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
  const Vec3 m = monster->transform().position();
  const float dx = m.x - at.x;
  const int side = dx < 0 ? -1 : 1;
  const bool facing = move->facingRight() == (side > 0);
  if (std::fabs(dx) > kBestRange || !facing) {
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
