#include "game/player/PlayerBow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIkSolver.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/ArrowMovement.h"
#include "game/player/BowAim.h"
#include "game/player/BowDamage.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/player/WeaponCharge.h"

#include <cmath>
#include <limits>

namespace tf {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kRigSmoothing = 0.03f;

// The four rig targets in the order of previousAttackPos and attackPoses.
std::array<Transform*, 4> rigTargets(PlayerMovement& m) {
  return {m.pullOrigin.get(), m.solverPullTarget.get(), m.weaponOrigin.get(), m.solverWeaponTarget.get()};
}

void setShown(Transform* t, bool on) {
  if (t) t->gameObject().setActive(on);
}

}  // namespace

void PlayerBow::refreshParameters(PlayerMovement& m) {
  if (!m.animator) return;
  m.animator->setBool("PrepareAttack", m.prepareAttack);
  m.animator->setBool("FastAttack", m.fastAttack);
  m.animator->setBool("Attack", m.attack);
  m.animator->setBool("ReadyAttack", m.readyAttack);
}

void PlayerBow::initiateAttack(PlayerMovement& m) {
  m.attack = false;
  const bool wasDrawing = m.drawing();
  if (m.num_arrow_onHand <= 0) m.prepareAttack = true;
  else m.fastAttack = true;
  if (m.isLocal() && !wasDrawing) m.publishAttack(1);
  refreshParameters(m);
}

void PlayerBow::touchAttack(PlayerMovement& m, const Touch& t) {
  if (isFinished(t.phase) || m.tired || (m.damaged && m.drawing())) {
    m.attack = true;
    m.publishAttack(2);
    m.attackTouch = -1;
    refreshParameters(m);
  }
  m.attackPos = Vec3(t.position);
}

void PlayerBow::prepareArrows(PlayerMovement& m, int mode) {
  if (mode == 1) {
    for (int i = 0; i < m.num_arrow_prepare && i < static_cast<int>(m.arrows.size()); ++i)
      setShown(m.arrows[static_cast<std::size_t>(i)].get(), true);
    m.num_arrow_onHand = m.num_arrow_prepare;
    return;
  }
  if (!m.arrows.empty()) setShown(m.arrows[0].get(), true);
  if (m.num_arrow_onHand <= 1 && m.arrows.size() > 1) setShown(m.arrows[1].get(), false);
  else if (m.num_arrow_onHand == 2 && m.arrows.size() > 2) setShown(m.arrows[2].get(), false);
}

void PlayerBow::playBow(PlayerMovement& m, int from, int to) {
  if (m.audioSource.size() <= 4 || !m.audioSource[4]) return;
  const int last = std::min(to, static_cast<int>(m.attackSounds.size()) - 1);
  if (from > last) return;
  AudioSource& s = *m.audioSource[4];
  s.setClip(m.attackSounds[static_cast<std::size_t>(m.random().range(from, last + 1))]);
  s.play();
}

void PlayerBow::pullWeapon(PlayerMovement& m) {
  m.startRoutine(stringRoutine(m));
  playBow(m, 0, 2);
}

Routine PlayerBow::stringRoutine(PlayerMovement& m) {
  while (!(m.attack && m.readyAttack)) {
    if (m.weaponStringPos && m.shootingHandPos) m.weaponStringPos->setPosition(m.shootingHandPos->position());
    const float cost = m.staminaCost[5];
    if (m.stamina < cost) m.becomeTired();  // which lets the draw go at the level it reached
    else m.stamina -= cost;
    co_await nextFrame();
  }
  m.stringVelocity = {};
  while (m.attack) {
    if (m.weaponStringPos)
      m.weaponStringPos->setLocalPosition(mathf::smoothDamp(m.weaponStringPos->localPosition(), Vec3(-1.88f, -0.3f, 0),
                                                            m.stringVelocity, kRigSmoothing, kNoLimit,
                                                            m.time().deltaTime()));
    co_await nextFrame();
  }
}

void PlayerBow::readyArrowAttack(PlayerMovement& m) {
  if (m.isLocal()) m.startRoutine(trajectoryRoutine(m));
  if (m.charge && m.playerstate) {
    const std::array<float, 2> cm = m.playerstate->getChargeMovement();
    m.charge->charge({cm[0], cm[0]}, true, static_cast<int>(cm[1]));
  }
  m.readyAttack = true;
  m.chargeLevel = 1;
  recordPose(m);
  m.rigVelocity = {};
  m.headVelocity = 0;
  refreshParameters(m);
}

void PlayerBow::recordPose(PlayerMovement& m) {
  const auto targets = rigTargets(m);
  for (std::size_t i = 0; i < 4; ++i)
    if (targets[i]) m.previousAttackPos[i] = targets[i]->localPosition();
  if (m.head) m.previousAttackPos[4] = Vec3(0, 0, m.head->localRotation());
}

Routine PlayerBow::trajectoryRoutine(PlayerMovement& m) {
  if (m.arrowTrajectory) {
    m.arrowTrajectory->gameObject().setActive(true);
    m.arrowTrajectory->setPositionCount(BowAim::kPathPoints);
  }
  while (!m.attack) {
    if (m.arrowTrajectory && !m.arrows.empty() && m.arrows[0]) {
      const Transform& a0 = *m.arrows[0];
      const Vec3 p = a0.position();
      const Vec2 u = BowAim::visualUp(a0);
      for (int k = 0; k < BowAim::kPathPoints; ++k)
        m.arrowTrajectory->setPosition(k, BowAim::pathPoint(p, u, m.forceValue, k));
    }
    co_await nextFrame();
  }
  if (m.arrowTrajectory) m.arrowTrajectory->gameObject().setActive(false);
}

void PlayerBow::aim(PlayerMovement& m) {
  BowAim::Reading r;
  if (m.isLocal()) {
    const Input& in = Input::of(m.engine());
    r = BowAim::fromPull(m.attackOrigin.xy(), m.attackPos.xy(), in.screenSize(), m.facingRight());
    if (m.remoteTouch) {
      m.remoteTouch->synAttackDirection1 = BowAim::direction1(r);
      m.remoteTouch->synAttackDirection2 = BowAim::direction2(r);
    }
  } else if (m.remoteTouch) {
    r = BowAim::fromPublished(m.remoteTouch->synAttackDirection1, m.remoteTouch->synAttackDirection2);
  }
  m.forceValue = r.force;
  const bool local = m.isLocal();
  if (!local && r.right != m.facingRight() && m.animator) m.animator->setBool("FastTurn", true);
  if (r.b > 90) {
    if (local && m.animator) m.animator->setBool("FastTurn", true);
    return;
  }
  // Angles in the character's own frame: a mirrored (left-facing) character mirrors them.
  const float c = BowAim::holderAngle(r);
  if (m.attackPosHolder) m.attackPosHolder->setLocalRotation(c);
  const auto targets = rigTargets(m);
  const float dt = m.time().deltaTime();
  for (std::size_t i = 0; i < 4; ++i) {
    Transform* t = targets[i];
    if (!t) continue;
    t->setLocalPosition(m.previousAttackPos[i]);
    if (i < m.attackPoses.size() && m.attackPoses[i]) {
      const Transform* parent = t->parent();
      const Vec3 goal = parent ? parent->inverseTransformPoint(m.attackPoses[i]->position()) : m.attackPoses[i]->position();
      t->setLocalPosition(mathf::smoothDamp(t->localPosition(), goal, m.rigVelocity[i], kRigSmoothing, kNoLimit, dt));
    }
  }
  if (m.head) {
    const float now = m.previousAttackPos[4].z;
    const float goal = BowAim::headAngle(c);
    m.head->setLocalRotation(mathf::smoothDamp(now, goal, m.headVelocity, kRigSmoothing, kNoLimit, dt));
  }
  recordPose(m);
  if (m.solverPull) m.solverPull->solve();
  if (m.sovlerWeapon) m.sovlerWeapon->solve();
}

GameObject* PlayerBow::makeArrow(PlayerMovement& m) {
  if (!m.arrow) return nullptr;
  GameObject& go = m.arrow->instantiate(m.scene());
  go.setActive(false);
  if (auto* a = go.getComponent<ArrowMovement>()) {
    a->setOriginalQueue(m.inactiveArrow);
    if (m.bowDamage) a->applyBowDamage(*m.bowDamage);
  }
  return &go;
}

void PlayerBow::releaseArrow(PlayerMovement& m) {
  if (m.arrows.empty() || !m.arrows[0]) return;
  Transform& a0 = *m.arrows[0];
  const float rotation = a0.localRotation();
  a0.gameObject().setActive(false);
  playBow(m, 3, 5);
  PlayerState* ps = m.playerstate.get();
  const int count = ps ? ps->stats().numArrowsToshoot : 1;
  const float turns[3] = {0, 5, -10};
  for (int n = 0; n < count; ++n) {
    GameObject* go = nullptr;
    while (!go && !m.inactiveArrow->empty()) {
      go = m.inactiveArrow->front().get();
      m.inactiveArrow->pop_front();
    }
    if (!go) go = makeArrow(m);
    ArrowMovement* am = go ? go->getComponent<ArrowMovement>() : nullptr;
    if (!am) continue;
    am->setEffectSize(m.chargeLevel);
    if (n < 3) a0.rotate(turns[n]);
    const Vec2 up = BowAim::visualUp(a0);
    const Vec3 s = a0.lossyScale();
    const Vec3 scale{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    if (ps)
      am->launch(a0.position(), BowAim::rotationForUp(up), scale, -m.forceValue, m.isLocal(),
                 ps->getPlayerRawDamageExtra(m.chargeLevel), ps->getPlayerCriticalInfo(m.chargeLevel),
                 ps->getPlayerElementalDamageExtra(), ps->getPlayerPosionInfo(), ps->extraArrowDamage(n));
    else
      am->launch(a0.position(), BowAim::rotationForUp(up), scale, -m.forceValue, m.isLocal(), 0, {}, {}, {}, 1);
  }
  a0.setLocalRotation(rotation);
  m.num_arrow_onHand -= 1;
  if (m.charge) m.charge->charge({0, 0}, false, 0);
}

void PlayerBow::finishAttack(PlayerMovement& m) {
  m.prepareAttack = false;
  m.attack = false;
  m.fastAttack = false;
  m.readyAttack = false;
  if (m.isLocal() && m.remoteTouch) m.remoteTouch->synAttackMovement = 0;
  refreshParameters(m);
}

void PlayerBow::upArrowEffect(PlayerMovement& m, int mode) {
  if (!m.arrowEffect) return;
  const float s = 2.0f * static_cast<float>(mode);
  m.arrowEffect->setLocalScale({s, s, s});
  m.arrowEffect->gameObject().setActive(true);
}

void PlayerBow::DownArrowEffect(PlayerMovement& m) {
  if (m.arrowEffect) m.arrowEffect->gameObject().setActive(false);
}

void PlayerBow::changeArrowType(PlayerMovement& m, std::shared_ptr<const Prefab> newArrow, const Color& trajectory,
                                std::shared_ptr<const Prefab> newCharge, const Color& c1, const Color& c2) {
  if (m.arrowEffect) {
    const GameObject& glow = m.arrowEffect->gameObject();
    const std::vector<std::vector<GradientColorKey>> ramps = {
        {{Color(1, 1, 1, 1), 0}, {c1, 1}},
        {{c1, 0}, {c1, 0.39f}, {c2, 1}},
        {{c1, 0.04f}, {c2, 1}},
    };
    for (std::size_t i = 0; i < ramps.size() && i < glow.childCount(); ++i)
      if (auto* ps = glow.child(i)->getComponent<ParticleSystem>())
        ps->colorOverLifetime.setKeys(ramps[i], ps->colorOverLifetime.alphaKeys());
  }
  if (newCharge) {
    // The old effect goes with its bow, or every bow change would leave one behind.
    if (m.charge) m.scene().destroy(m.charge->gameObject());
    GameObject* holder = !m.arrows.empty() && m.arrows[0] ? m.arrows[0]->gameObject().parent() : &m.gameObject();
    GameObject& fx = newCharge->instantiate(m.scene(), holder);
    m.charge = fx.getComponent<WeaponCharge>();
    if (m.charge) m.charge->player = &m;
  }
  if (m.arrowTrajectory)
    m.arrowTrajectory->setColorGradient(Gradient({{trajectory, 0}, {trajectory, 0.1f}, {trajectory, 1}},
                                                 {{0, 0}, {150.0f / 255.0f, 0.1f}, {50.0f / 255.0f, 1}}));
  m.arrow = std::move(newArrow);
  if (m.arrow) {
    const SpriteRenderer* look = m.arrow->root().getComponentInChildren<SpriteRenderer>(true);
    for (Ref<Transform>& a : m.arrows)
      if (a && look)
        if (auto* sr = a->gameObject().getComponentInChildren<SpriteRenderer>(true)) sr->setSprite(look->sprite());
  }
  removeAllArrow(m);
}

void PlayerBow::removeAllArrow(PlayerMovement& m) {
  for (Ref<GameObject>& a : *m.inactiveArrow)
    if (a) m.scene().destroy(*a);
  m.inactiveArrow->clear();
}

void PlayerBow::makeArrows(PlayerMovement& m) {
  for (int i = 0; i < kPoolSize; ++i)
    if (GameObject* go = makeArrow(m)) m.inactiveArrow->push_back(go);
}

// Another phone's shot: draw at once, let go when it says so, then a breath before the next.
Routine PlayerBow::replayShot(PlayerMovement& m) {
  m.replayingShot = true;
  initiateAttack(m);
  // A release pulse can be folded away between two updates of the host; the shot then ends
  // when the code is back at 0, so that the next shot is still replayed.
  co_await until([&m] { return !m.remoteTouch || m.remoteTouch->synAttackMovement > 1 || m.remoteTouch->synAttackMovement == 0; });
  m.attack = true;
  refreshParameters(m);
  co_await seconds(0.2);
  m.replayingShot = false;
}

}  // namespace tf
