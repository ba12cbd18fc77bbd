/*
 * Carries a bow shot from the first draw to the loosed arrows. initiateAttack raises the draw
 * states, refreshParameters copies them into the animator, and prepareArrows, pullWeapon,
 * readyArrowAttack, releaseArrow and finishAttack take the shot on from there. While readyAttack
 * holds, aim sets forceValue and moves the arm rig; the dotted path and the launch both read that
 * same force. The attack flag means "let go": it ends the path and, once the bow is ready, the
 * pull of the string. Loosed arrows come from the inactiveArrow pool, or are made from the prefab
 * when the pool is empty.
 */
#include "game/player/PlayerBow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIkSolver.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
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

// Passed to smoothDamp as the top speed, so only the smoothing time shapes the motion.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
// Seconds of smoothing shared by the arm targets, the head and the returning string.
constexpr float kRigSmoothing = 0.03f;

void setShown(Transform* t, bool on) {
  if (t) t->gameObject().setActive(on);
}

}  // namespace

// The strings are the names the asset's values are found under, so an odd spelling such as
// "sovlerWeapon" has to stay. bowDamage is not among them because it is set at run time.
void PlayerBow::reflect(Reflector& r) {
  r.field("arrowTrajectory", arrowTrajectory);
  r.field("arrow", arrow);
  r.field("shootingHandPos", shootingHandPos);
  r.field("weaponStringPos", weaponStringPos);
  r.field("arrowEffect", arrowEffect);
  r.field("arrows", arrows);
  r.field("solverWeaponTarget", solverWeaponTarget);
  r.field("solverPullTarget", solverPullTarget);
  r.field("weaponOrigin", weaponOrigin);
  r.field("pullOrigin", pullOrigin);
  r.field("head", head);
  r.field("attackPosHolder", attackPosHolder);
  r.field("attackPoses", attackPoses);
  r.field("sovlerWeapon", sovlerWeapon);
  r.field("solverPull", solverPull);
  r.field("charge", charge);
  r.field("num_arrow_prepare", num_arrow_prepare);
  r.field("attackSounds", attackSounds);
}

void PlayerBow::start() { inactiveArrow->clear(); }

void PlayerBow::onDestroy() {
  int n = 0;
  // The null test comes before n++, so references that have gone empty do not use up the limit.
  for (Ref<GameObject>& a : *inactiveArrow)
    if (a && n++ < kPoolSize) owner_.scene().destroy(*a);
  inactiveArrow->clear();
}

// The four rig targets in the order of previousAttackPos and attackPoses.
std::array<Transform*, 4> PlayerBow::rigTargets() const {
  return {pullOrigin.get(), solverPullTarget.get(), weaponOrigin.get(), solverWeaponTarget.get()};
}

// Writes all four flags together, so a caller can change several and then call this once.
void PlayerBow::refreshParameters() {
  Animator* animator = owner_.animator.get();
  if (!animator) return;
  animator->setBool("PrepareAttack", prepareAttack);
  animator->setBool("FastAttack", fastAttack);
  animator->setBool("Attack", attack);
  animator->setBool("ReadyAttack", readyAttack);
}

// With no arrow in hand the hunter takes the full draw (prepareAttack), otherwise the fast one.
// With num_arrow_prepare at 3, the first shot prepares three and leaves two, so the next two shots
// are fast and the one after prepares again.
void PlayerBow::initiateAttack() {
  attack = false;
  // Read before the flags go up, since drawing() would be true afterwards and the start of the
  // draw would not be published.
  const bool wasDrawing = drawing();
  if (num_arrow_onHand <= 0)
    prepareAttack = true;
  else
    fastAttack = true;
  if (owner_.isLocal() && !wasDrawing) owner_.publishAttack(1);
  refreshParameters();
}

// Tiredness lets go at any time, a hit only while a draw is on. The finger's position is stored
// even on the call that lets go, so the aim ends where the finger was lifted.
bool PlayerBow::touchAttack(const Touch& t) {
  const bool letGo = isFinished(t.phase) || owner_.isTired() || (owner_.isDamaged() && drawing());
  if (letGo) {
    attack = true;
    owner_.publishAttack(2);
    refreshParameters();
  }
  attackPos = Vec3(t.position);
  return letGo;
}

// Mode 1 refills the hand. Any other mode nocks the next arrow: slot 0 is shown again and one
// spare is hidden, so the arrows on show match the count. After the first of three shots the count
// is 2 and slot 2 is hidden; after the second it is 1 and slot 1 goes too.
void PlayerBow::prepareArrows(int mode) {
  if (mode == 1) {
    for (int i = 0; i < num_arrow_prepare && i < static_cast<int>(arrows.size()); ++i)
      setShown(arrows[static_cast<std::size_t>(i)].get(), true);
    num_arrow_onHand = num_arrow_prepare;
    return;
  }
  if (!arrows.empty()) setShown(arrows[0].get(), true);
  if (num_arrow_onHand <= 1 && arrows.size() > 1)
    setShown(arrows[1].get(), false);
  else if (num_arrow_onHand == 2 && arrows.size() > 2)
    setShown(arrows[2].get(), false);
}

// Plays a random sound from the inclusive range from..to, cut to the sounds that exist. With five
// sounds, playBow(3, 5) picks 3 or 4; with three it stays silent because last is 2. The random
// range excludes its upper end, hence last + 1.
void PlayerBow::playBow(int from, int to) {
  AudioSource* s = owner_.bowAudio();
  if (!s) return;
  const int last = std::min(to, static_cast<int>(attackSounds.size()) - 1);
  if (from > last) return;
  s->setClip(attackSounds[static_cast<std::size_t>(owner_.random().range(from, last + 1))]);
  s->play();
}

void PlayerBow::pullWeapon() {
  owner_.startRoutine(stringRoutine());
  playBow(0, 2);
}

// The string has two phases: it stays in the shooting hand until the shot is both let go and
// ready, then eases back to its rest position until attack is lowered. Letting go early therefore
// does not drop the string before readyArrowAttack has run.
Routine PlayerBow::stringRoutine() {
  while (!(attack && readyAttack)) {
    if (weaponStringPos && shootingHandPos) weaponStringPos->setPosition(shootingHandPos->position());
    owner_.spendDrawStamina();  // running out tires, which lets the draw go at the level it reached
    co_await nextFrame();
  }
  // Speed left over from the last return would otherwise carry into this one.
  stringVelocity = {};
  while (attack) {
    if (weaponStringPos)
      weaponStringPos->setLocalPosition(mathf::smoothDamp(weaponStringPos->localPosition(), Vec3(-1.88f, -0.3f, 0),
                                                          stringVelocity, kRigSmoothing, kNoLimit,
                                                          owner_.time().deltaTime()));
    co_await nextFrame();
  }
}

// From here on the late update calls aim, because readyAttack is up. Only the local phone draws
// the dotted path; the charge effect runs on each copy that has one, and the level starts again at
// 1.
void PlayerBow::readyArrowAttack() {
  if (owner_.isLocal()) owner_.startRoutine(trajectoryRoutine());
  if (charge && owner_.playerstate) {
    const std::array<float, 2> cm = owner_.playerstate->getChargeMovement();
    charge->charge({cm[0], cm[0]}, true, static_cast<int>(cm[1]));
  }
  readyAttack = true;
  chargeLevel = 1;
  // aim continues from the recorded pose, so the pose must be taken before its first call. The
  // velocities are zeroed so that the last shot's motion does not jolt this one.
  recordPose();
  rigVelocity = {};
  headVelocity = 0;
  refreshParameters();
}

// Slots 0 to 3 hold the local positions of the rig targets; slot 4 holds the head's local angle in
// its z.
void PlayerBow::recordPose() {
  const auto targets = rigTargets();
  for (std::size_t i = 0; i < 4; ++i)
    if (targets[i]) previousAttackPos[i] = targets[i]->localPosition();
  if (head) previousAttackPos[4] = Vec3(0, 0, head->localRotation());
}

// Redraws the path every frame from the nocked arrow's position and direction and the current
// forceValue, until the shot is let go. The point count is set first because setPosition then
// fills exactly those indices.
Routine PlayerBow::trajectoryRoutine() {
  if (arrowTrajectory) {
    arrowTrajectory->gameObject().setActive(true);
    arrowTrajectory->setPositionCount(BowAim::kPathPoints);
  }
  while (!attack) {
    if (arrowTrajectory && !arrows.empty() && arrows[0]) {
      const Transform& a0 = *arrows[0];
      const Vec3 p = a0.position();
      const Vec2 u = BowAim::visualUp(a0);
      for (int k = 0; k < BowAim::kPathPoints; ++k)
        arrowTrajectory->setPosition(k, BowAim::pathPoint(p, u, forceValue, k));
    }
    co_await nextFrame();
  }
  if (arrowTrajectory) arrowTrajectory->gameObject().setActive(false);
}

// The local phone reads the aim from the finger's pull and publishes it as two values; a copy
// rebuilds the same reading from those values. After that both move the rig in the same way.
void PlayerBow::aim(const Vec3& origin) {
  CorvaneTouchSyn* syn = owner_.remoteTouch.get();
  Animator* animator = owner_.animator.get();
  BowAim::Reading r;
  const bool local = owner_.isLocal();
  if (local) {
    const Input& in = Input::of(owner_.engine());
    r = BowAim::fromPull(origin.xy(), attackPos.xy(), in.screenSize(), owner_.facingRight());
    if (syn) {
      syn->synAttackDirection1 = BowAim::direction1(r);
      syn->synAttackDirection2 = BowAim::direction2(r);
    }
  } else if (syn) {
    r = BowAim::fromPublished(syn->synAttackDirection1, syn->synAttackDirection2);
  }
  forceValue = r.force;
  // A copy turns when the published facing differs from its own; turn() lowers the flag again.
  if (!local && r.right != owner_.facingRight() && animator) animator->setBool("FastTurn", true);
  // Past 90 the rig is left as it is for this update, and the local hunter is asked to turn round
  // instead.
  if (r.b > 90) {
    if (local && animator) animator->setBool("FastTurn", true);
    return;
  }
  // Angles in the character's own frame: a mirrored (left-facing) character mirrors them.
  const float c = BowAim::holderAngle(r);
  if (attackPosHolder) attackPosHolder->setLocalRotation(c);
  const auto targets = rigTargets();
  const float dt = owner_.time().deltaTime();
  for (std::size_t i = 0; i < 4; ++i) {
    Transform* t = targets[i];
    if (!t) continue;
    // The animation moves these targets too, so last update's aimed pose is put back first and the
    // smoothing goes on from there. A target without an attack pose is simply held at that place.
    t->setLocalPosition(previousAttackPos[i]);
    if (i < attackPoses.size() && attackPoses[i]) {
      const Transform* parent = t->parent();
      // The pose is a world position but the target is moved in its parent's space, so the goal is
      // converted first.
      const Vec3 goal = parent ? parent->inverseTransformPoint(attackPoses[i]->position()) : attackPoses[i]->position();
      t->setLocalPosition(mathf::smoothDamp(t->localPosition(), goal, rigVelocity[i], kRigSmoothing, kNoLimit, dt));
    }
  }
  if (head) {
    const float now = previousAttackPos[4].z;
    const float goal = BowAim::headAngle(c);
    head->setLocalRotation(mathf::smoothDamp(now, goal, headVelocity, kRigSmoothing, kNoLimit, dt));
  }
  // Saved for the next late update. The solvers run last because they bend the arms to the targets
  // just moved.
  recordPose();
  if (solverPull) solverPull->solve();
  if (sovlerWeapon) sovlerWeapon->solve();
}

// Makes one arrow, kept inactive until it is launched, and hands it the shared pool and this
// player's bow damage. Gives null when no arrow prefab is set.
GameObject* PlayerBow::makeArrow() {
  if (!arrow) return nullptr;
  GameObject& go = arrow->instantiate(owner_.scene());
  go.setActive(false);
  if (auto* a = go.getComponent<ArrowMovement>()) {
    a->setOriginalQueue(inactiveArrow);
    if (bowDamage) a->applyBowDamage(*bowDamage);
  }
  return &go;
}

// Hides the nocked arrow and uses its transform as the launching point for every arrow of the
// volley. One call takes one arrow from the hand, however many the statistics make it loose.
void PlayerBow::releaseArrow() {
  if (arrows.empty() || !arrows[0]) return;
  Transform& a0 = *arrows[0];
  const float rotation = a0.localRotation();
  a0.gameObject().setActive(false);
  playBow(3, 5);
  PlayerState* ps = owner_.playerstate.get();
  const int count = ps ? ps->stats().numArrowsToshoot : 1;
  const bool local = owner_.isLocal();
  // Each turn adds to the one before: the arrows leave at 0, then 0 + 5 = 5, then 5 - 10 = -5
  // degrees from the nocked arrow. A fourth or later arrow keeps the third one's direction.
  const float turns[3] = {0, 5, -10};
  for (int n = 0; n < count; ++n) {
    GameObject* go = nullptr;
    // A pooled reference may have gone empty with its object; such entries are dropped until a
    // live arrow turns up.
    while (!go && !inactiveArrow->empty()) {
      go = inactiveArrow->front().get();
      inactiveArrow->pop_front();
    }
    if (!go) go = makeArrow();
    ArrowMovement* am = go ? go->getComponent<ArrowMovement>() : nullptr;
    if (!am) continue;
    am->setEffectSize(chargeLevel);
    if (n < 3) a0.rotate(turns[n]);
    const Vec2 up = BowAim::visualUp(a0);
    const Vec3 s = a0.lossyScale();
    // A mirrored hunter has a negative scale. The arrow's direction is already in its rotation, so
    // only the size is passed on.
    const Vec3 scale{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    if (ps)
      am->launch(a0.position(), BowAim::rotationForUp(up), scale, -forceValue, local,
                 ps->getPlayerRawDamageExtra(chargeLevel), ps->getPlayerCriticalInfo(chargeLevel),
                 ps->getPlayerElementalDamageExtra(), ps->getPlayerPosionInfo(), ps->extraArrowDamage(n));
    else
      am->launch(a0.position(), BowAim::rotationForUp(up), scale, -forceValue, local, 0, {}, {}, {}, 1);
  }
  // Undoes the spread, which would otherwise leave the nocked arrow 5 degrees off after a volley
  // of two or three.
  a0.setLocalRotation(rotation);
  num_arrow_onHand -= 1;
  if (charge) charge->charge({0, 0}, false, 0);
}

// Ends the shot, and also breaks off a draw when stopMovement calls it. Lowering attack stops the
// string's return, and publishing 0 lets a replay on another phone finish.
void PlayerBow::finishAttack() {
  prepareAttack = false;
  attack = false;
  fastAttack = false;
  readyAttack = false;
  if (owner_.isLocal()) owner_.publishAttack(0);
  refreshParameters();
}

void PlayerBow::upArrowEffect(int mode) {
  if (!arrowEffect) return;
  // Mode 2 gives a scale of 4 and mode 3 a scale of 6.
  const float s = 2.0f * static_cast<float>(mode);
  arrowEffect->setLocalScale({s, s, s});
  arrowEffect->gameObject().setActive(true);
}

void PlayerBow::DownArrowEffect() {
  if (arrowEffect) arrowEffect->gameObject().setActive(false);
}

// Recolours the glow, swaps the charge effect, recolours the path and gives the held arrows the
// new sprite. The pool is left empty; makeArrows fills it, or releaseArrow makes arrows as they
// are needed.
void PlayerBow::changeArrowType(std::shared_ptr<const Prefab> newArrow, const Color& trajectory,
                                std::shared_ptr<const Prefab> newCharge, const Color& c1, const Color& c2) {
  if (arrowEffect) {
    const GameObject& glow = arrowEffect->gameObject();
    // Ramp i belongs to child i of the glow. Only the colours change; each particle system keeps
    // its own alpha keys.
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
    if (charge) owner_.scene().destroy(charge->gameObject());
    // The effect sits beside the nocked arrow, or on the hunter itself when there is none.
    GameObject* holder = !arrows.empty() && arrows[0] ? arrows[0]->gameObject().parent() : &owner_.gameObject();
    GameObject& fx = newCharge->instantiate(owner_.scene(), holder);
    charge = fx.getComponent<WeaponCharge>();
    if (charge) charge->player = &owner_;
  }
  // The path starts invisible, reaches an alpha of about 0.59 at a tenth of its length and fades
  // to about 0.2 at its end.
  if (arrowTrajectory)
    arrowTrajectory->setColorGradient(Gradient({{trajectory, 0}, {trajectory, 0.1f}, {trajectory, 1}},
                                               {{0, 0}, {150.0f / 255.0f, 0.1f}, {50.0f / 255.0f, 1}}));
  arrow = std::move(newArrow);
  if (arrow) {
    // The search takes in inactive objects, since held arrows may be hidden at this moment.
    const SpriteRenderer* look = arrow->root().getComponentInChildren<SpriteRenderer>(true);
    for (Ref<Transform>& a : arrows)
      if (a && look)
        if (auto* sr = a->gameObject().getComponentInChildren<SpriteRenderer>(true)) sr->setSprite(look->sprite());
  }
  // The pooled arrows were made from the previous prefab and must not be loosed with the new bow.
  removeAllArrow();
}

// Empties the queue but keeps the queue object, because every arrow made was handed that same one.
void PlayerBow::removeAllArrow() {
  for (Ref<GameObject>& a : *inactiveArrow)
    if (a) owner_.scene().destroy(*a);
  inactiveArrow->clear();
}

// Adds ten arrows to whatever the pool already holds; without a prefab it adds none.
void PlayerBow::makeArrows() {
  for (int i = 0; i < kPoolSize; ++i)
    if (GameObject* go = makeArrow()) inactiveArrow->push_back(go);
}

// The solvers bend to one side of the world; a mirrored hunter bends its arms the other way.
void PlayerBow::flipArms() {
  for (Ref<TwoBoneIkSolver>* s : {&sovlerWeapon, &solverPull})
    if (*s) (*s)->flip = !(*s)->flip;
}

void PlayerBow::uiToggle(const std::string& layer) {
  for (Ref<Transform>& a : arrows)
    if (a) a->gameObject().setSortingLayer(layer);
  for (Transform* holder : {arrowEffect.get(), charge ? &charge->transform() : nullptr})
    if (holder)
      for (ParticleSystem* p : holder->gameObject().getComponentsInChildren<ParticleSystem>(true))
        p->gameObject().setSortingLayer(layer);
  if (arrowTrajectory) arrowTrajectory->gameObject().setSortingLayer(layer);
}

// Called on every update while an attack code is published, so the flag keeps one shot from being
// started again and again.
void PlayerBow::replayRemoteShot() {
  if (!replayingShot) owner_.startRoutine(replayShot());
}

// Another phone's shot: draw at once, let go when it says so, then a breath before the next.
Routine PlayerBow::replayShot() {
  replayingShot = true;
  initiateAttack();
  // A release pulse can be folded away between two updates of the host; the shot then ends
  // when the code is back at 0, so that the next shot is still replayed.
  co_await until([this] {
    const CorvaneTouchSyn* syn = owner_.remoteTouch.get();
    return !syn || syn->synAttackMovement > 1 || syn->synAttackMovement == 0;
  });
  // Only the local flag is set here and nothing is published, since the shot belongs to the other
  // phone.
  attack = true;
  refreshParameters();
  // Longer than the 0.12 s a release code stays published, so the same release is not taken for a
  // new shot.
  co_await seconds(0.2);
  replayingShot = false;
}

}  // namespace tf
