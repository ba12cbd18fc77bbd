/*
 * Throws shells on ballistic arcs for as long as the launcher exists, with a sound that runs on
 * its own timetable. The public startRoutine launches two independent coroutines, one for the
 * shells and one for the volume. For each shell, volley picks a landing point through landingX,
 * solves for the horizontal speed with calculateForce, and hands the shell the same gravity and
 * upward speed that the solution assumed.
 */
#include "game/monsters/ComplexDisperseBullet.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/monsters/StrikeBand.h"
#include "game/monsters/ThrowrableObject.h"

#include <algorithm>
#include <cmath>

namespace tf {

void ComplexDisperseBullet::reflect(Reflector& r) {
  r.field("dispersedBullet", dispersedBullet);
  r.field("waitSeconds", waitSeconds);
  r.field("interval", interval);
  r.field("randomness", randomness);
  r.field("rangeMin", rangeMin);
  r.field("RangeMax", RangeMax);
  r.field("gravity", gravity);
  r.field("yVelocity", yVelocity);
  r.field("soundMax", soundMax);
  r.field("soundIncreaseTIme", soundIncreaseTIme);
  r.field("soundTime", soundTime);
  r.field("audoSouce", audoSouce);
  r.cue("destroySelf", &ComplexDisperseBullet::destroySelf);
}

void ComplexDisperseBullet::startRoutine(const std::vector<Ref<Transform>>& playerPos, bool facing) {
  // volley takes the player list by value, so the coroutine keeps its own copy across its waits
  // and does not depend on the caller's vector.
  Component::startRoutine(volley(playerPos, facing));
  Component::startRoutine(soundRamp());
}

void ComplexDisperseBullet::destroySelf() { scene().destroy(gameObject()); }

float ComplexDisperseBullet::calculateForce(float currentY, float currentX, float targetY, float targetX, float gScale,
                                            float yVelocity) {
  // g is half the acceleration, so the height after t seconds is currentY + yVelocity * t + g * t
  // * t. The two roots of that equation for targetY are t1 and t2. At equal heights with gScale 1
  // and yVelocity 9.81, t1 is 0 and is discarded and t2 is 2 seconds, so a target 6 units away
  // needs a speed of 3.
  const float g = gScale * -9.81f * 0.5f;
  const float D = yVelocity * yVelocity + (targetY - currentY) * 4 * g;
  const float s = std::sqrt(D);
  // A time that is not positive (or has no value, when the target is out of reach) never wins.
  auto usable = [](float t) { return t > 0 ? t : 999999.0f; };
  const float t1 = usable((s - yVelocity) / (2 * g));
  const float t2 = usable((-yVelocity - s) / (2 * g));
  // When neither time is usable the divisor is 999999, which leaves almost no horizontal speed.
  return (targetX - currentX) / std::min(t1, t2);
}

float ComplexDisperseBullet::landingX(const std::vector<Ref<Transform>>& playerPos, bool facing, float u, float r) {
  // The flag is true when the shell should aim at a player. With randomness 0.4, a draw u of 0.25
  // gives a random landing and a draw of 0.7 aims.
  return StrikeBand::landingX(playerPos, transform().position().x, facing, rangeMin, RangeMax, r, !(randomness > u),
                              random());
}

Routine ComplexDisperseBullet::volley(std::vector<Ref<Transform>> playerPos, bool facing) {
  // Both lists are read with the same index, which wraps at gravity's size, so yVelocity must be
  // at least as long. An empty gravity list would also make that wrap divide by zero.
  if (!dispersedBullet || gravity.empty() || yVelocity.size() < gravity.size()) {
    log::error("Volley '{}' has no shell or unequal gravity ({}) and speed ({}) lists", gameObject().name(),
               gravity.size(), yVelocity.size());
    co_return;
  }
  co_await seconds(waitSeconds);
  std::size_t i = 0;
  for (;;) {
    // [0, 1): randomness 1 always lands at random.
    const float u = static_cast<float>(random().nextU32() >> 8) / 16777216.0f;
    const float r = random().range(rangeMin, RangeMax);
    const float landing = landingX(playerPos, facing, u, r);
    const Vec3 at = transform().position();
    const float vx = calculateForce(at.y, at.x, kGroundY, landing, gravity[i], yVelocity[i]);
    GameObject& shell = dispersedBullet->instantiate(scene());
    shell.transform().setPosition(at);
    if (auto* t = shell.getComponent<ThrowrableObject>()) {
      // These must be the values passed to calculateForce above, or the shell would miss the
      // chosen landing point.
      t->gravity = gravity[i];
      t->initialForce = {vx, yVelocity[i]};
    }
    i = (i + 1) % gravity.size();
    co_await seconds(interval);
  }
}

Routine ComplexDisperseBullet::soundRamp() {
  if (!audoSouce) co_return;
  const float ramp = soundIncreaseTIme;
  // Each frame adds its share of soundMax: with soundMax 0.8, a ramp of 2 seconds and a 0.02
  // second frame, that is 0.008. A ramp of 0 skips the loop and so the division. The source is
  // tested again every frame because it can disappear during the wait.
  for (double t = 0; t < ramp && audoSouce; t += time().deltaTime()) {
    audoSouce->setVolume(audoSouce->volume() + soundMax * time().deltaTime() / ramp);
    co_await nextFrame();
  }
  co_await seconds(soundTime);
  for (double t = 0; t < ramp && audoSouce; t += time().deltaTime()) {
    audoSouce->setVolume(audoSouce->volume() - soundMax * time().deltaTime() / ramp);
    co_await nextFrame();
  }
  if (!audoSouce) co_return;
  // The frame steps rarely add up to exactly the ramp, so the volume is set to zero outright
  // before stopping.
  audoSouce->setVolume(0);
  audoSouce->stop();
}

}  // namespace tf
