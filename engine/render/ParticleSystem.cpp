/*
 * Emits, moves and draws particles held in world space. Each simulate step first advances and
 * culls the living ones, then emits for the time that passed, giving new particles the age they
 * would have reached by the end of the step. That keeps emission even when frames are long or
 * cross the end of a cycle.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {

void ParticleSystem::reflect(Reflector& r) {
  Renderer::reflect(r);
  r.field("duration", duration);
  r.field("looping", looping);
  r.field("playOnAwake", playOnAwake);
  r.field("startLifetime", startLifetime);
  r.field("startSpeed", startSpeed);
  r.field("startSize", startSize);
  r.field("startColor", startColor);
  r.field("gravityModifier", gravityModifier);
  r.field("emissionRate", emissionRate);
  r.records("bursts", bursts);
  r.field("maxParticles", maxParticles);
  r.field("angle", angle);
  r.field("spread", spread);
  r.field("shapeRadius", shapeRadius);
  r.field("useColorOverLifetime", useColorOverLifetime);
  r.record("colorOverLifetime", colorOverLifetime);
  r.field("stretched", stretched);
  r.field("lengthScale", lengthScale);
}

void ParticleSystem::onEnable() {
  Renderer::onEnable();
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  particles_.clear();
  playing_ = true;
  time_ = 0;
  pending_ = 0;
}

// Only emission ends; simulate keeps moving the living particles until they expire.
void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawn(0);
}

bool ParticleSystem::isEmitting() const { return playing_ && (looping || time_ < duration); }

// Spawns over the cap or already past their lifetime are dropped, which also keeps a zero lifetime
// from reaching the division in draw.
void ParticleSystem::spawn(float age) {
  if (particleCount() >= maxParticles || age >= startLifetime) return;
  Random& rnd = random();
  // In degrees: angle 90 with spread 30 gives 75 to 105, plus the object's rotation.
  const float a = (transform().rotation() + angle + rnd.range(-spread / 2, spread / 2)) * mathf::kDeg2Rad;
  const Vec2 dir{std::cos(a), std::sin(a)};
  Particle p;
  p.position = transform().position().xy() + dir * (shapeRadius * rnd.value());
  p.velocity = dir * startSpeed;
  p.lifetime = startLifetime;
  p.size = startSize;
  p.color = startColor;
  p.age = age;
  p.position += p.velocity * age;
  p.velocity.y -= kGravity * gravityModifier * age;
  particles_.push_back(p);
}

// Emits what falls in the `length` seconds of the cycle from `from`; `endAge` is the age at
// the end of the frame of a particle emitted at the window's end.
void ParticleSystem::emitWindow(float from, float length, float endAge) {
  // The window excludes its end, so a burst on the boundary between two windows fires once, in the
  // later one.
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time - from < length)
      for (int i = 0; i < b.count; ++i) spawn(from + length - b.time + endAge);
  if (emissionRate <= 0) return;
  // The fraction carries over between frames. At rate 10 over 0.25 s, 2.5 are due: two spawn, aged
  // 0.15 and 0.05 s, and 0.5 waits.
  pending_ += emissionRate * length;
  while (pending_ >= 1) {
    pending_ -= 1;
    spawn(pending_ / emissionRate + endAge);
  }
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  const float fall = kGravity * gravityModifier * dt;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
  }
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles_.end());
  if (!playing_) return;

  // A duration of zero or less means an endless cycle; a zero-length one would never use up the
  // time in the looping branch.
  const float cycle = duration > 0 ? duration : std::numeric_limits<float>::infinity();
  float left = dt;
  if (looping) {
    while (left > 0) {
      const float toEnd = cycle - time_;
      if (left < toEnd) {
        emitWindow(time_, left, 0);
        time_ += left;
        break;
      }
      left -= toEnd;
      // With a cycle of 1, time_ 0.9 and dt 0.3, this covers the last 0.1 s with 0.2 s still to
      // age, and the next pass covers 0 to 0.2.
      emitWindow(time_, toEnd, left);
      time_ = 0;
    }
  } else {
    // Past the end the step is zero and nothing is emitted, but the system counts as playing until
    // its last particle is gone.
    const float step = std::clamp(cycle - time_, 0.0f, dt);
    emitWindow(time_, step, dt - step);
    time_ += dt;
    if (time_ >= cycle && particles_.empty()) playing_ = false;
  }
}

void ParticleSystem::draw(RenderList& list) const {
  if (particles_.empty()) return;
  DrawItem& item = addItem(list);
  Mesh& m = item.mesh;
  m.vertices.reserve(particles_.size() * 4);
  m.indices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    Color c = p.color;
    if (useColorOverLifetime) c = c * colorOverLifetime.evaluate(p.age / p.lifetime);
    Vec2 along{p.size / 2, 0}, across{0, p.size / 2};
    Vec2 centre = p.position;
    if (stretched && p.velocity.lengthSquared() > 0) {
      const Vec2 d = p.velocity.normalized();
      along = d * (p.size * lengthScale / 2);
      across = Vec2{-d.y, d.x} * (p.size / 2);
      // Moving back by half the length puts the streak's leading end at the particle's position.
      centre -= along;  // the streak trails behind the particle
    }
    m.addQuad({centre - along - across, c, {0, 0}}, {centre + along - across, c, {1, 0}},
              {centre + along + across, c, {1, 1}}, {centre - along + across, c, {0, 1}});
  }
}

}  // namespace tf
