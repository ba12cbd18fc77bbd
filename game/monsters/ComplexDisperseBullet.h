#pragma once
// A volley launcher: after waitSeconds it lobs one shell every interval until it is destroyed,
// each at a player standing in its band ahead (or, with chance randomness or when nobody is
// there, at a random distance in the band), while its sound swells, holds and fades.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace tf {

class AudioSource;
class Prefab;

class ComplexDisperseBullet : public Component {
 public:
  static constexpr float kGroundY = -3.5f;

  std::shared_ptr<const Prefab> dispersedBullet;  // one shell, carrying a ThrowrableObject
  float waitSeconds = 0, interval = 1;
  float randomness = 0;  // 0 to 1: the chance of a random landing point
  float rangeMin = 0, RangeMax = 0;
  std::vector<float> gravity, yVelocity;  // per shell, used in turn
  float soundMax = 1, soundIncreaseTIme = 1, soundTime = 0;
  Ref<AudioSource> audoSouce;

  void reflect(Reflector& r) override;

  void startRoutine(const std::vector<Ref<Transform>>& playerPos, bool facing);
  void destroySelf();

  // The horizontal speed that brings a shell thrown up at yVelocity from (currentX, currentY)
  // down to (targetX, targetY) under gravity gScale.
  static float calculateForce(float currentY, float currentX, float targetY, float targetX, float gScale,
                              float yVelocity);
  // Where the next shell lands, given a draw u in [0, 1) and a distance r in the band.
  float landingX(const std::vector<Ref<Transform>>& playerPos, bool facing, float u, float r);

 private:
  using Component::startRoutine;
  Routine volley(std::vector<Ref<Transform>> playerPos, bool facing);
  Routine soundRamp();
};

}  // namespace tf
