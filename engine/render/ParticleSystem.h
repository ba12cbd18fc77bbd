#pragma once
// A simple emitter simulated once a frame in game time with the engine's random source, so a
// seeded run repeats it exactly. Particles leave from the object in directions spread around
// `angle` (degrees, turned with the object), move in the world and die at their lifetime.
// Emission is steady at `emissionRate` per second plus bursts, for `duration` seconds or in
// cycles when looping. Each particle is placed where it would be had it left between frames.
// isPlaying: from play() until stop(), or until a non-looping system has finished its
// duration and its last particle has died.
#include "engine/render/Gradient.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace tf {

class ParticleSystem : public Renderer {
 public:
  static constexpr float kGravity = 9.81f;

  // Tuning, as the assets set it.
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor;
  float gravityModifier = 0;
  float emissionRate = 10;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  float angle = 90;
  float spread = 360;
  float shapeRadius = 0;
  bool useColorOverLifetime = false;
  Gradient colorOverLifetime;
  bool stretched = false;  // drawn out along the velocity, by lengthScale sizes
  float lengthScale = 1;   // negative flips a stretched particle to point forward

  void play();  // from the start; live particles are dropped
  void stop();  // emission ends, live particles run out
  void clear();
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  float playbackTime() const { return time_; }  // seconds into the current cycle
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void simulate(float dt);
  void advanceFrame(float dt) override { simulate(dt); }
  void draw(RenderList& list) const override;
  void reflect(Reflector& r) override;
  void onEnable() override;

 private:
  void emitWindow(float from, float length, float endAge);
  void spawn(float age);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float pending_ = 0;  // fraction of the next steady emission
};

}  // namespace tf
