/*
 * Moves one loot picture by elapsed time alone: launch() creates the object and fills in its path,
 * then update() takes it through waiting, rising and flying, and destroys it on arrival.
 */
#include "game/huntflow/LootFlight.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace tf {
namespace {
// Where the drop is aimed at on the hunter: his chest, not his feet.
constexpr Vec3 kChest{0, 1.6f, 0};

// Fast at first, then slowing: half the time covers 0.75 of the way.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

LootFlight& LootFlight::launch(Scene& scene, std::shared_ptr<const Sprite> icon, Vec3 from, Vec3 spring,
                               Transform* hunter, float delay) {
  GameObject& go = scene.createGameObject("Loot");
  go.setSortingLayer("Effects");
  go.transform().setPosition(from);
  // Zero size keeps the drop unseen until its delay has passed.
  go.transform().setLocalScale({0, 0, 1});
  go.addComponent<SpriteRenderer>().setSprite(std::move(icon));
  auto& flight = go.addComponent<LootFlight>();
  flight.from_ = from;
  flight.spring_ = spring;
  flight.hunter_ = hunter;
  // Without a hunter the drop aims at its own spring point and shrinks there.
  flight.lastHunter_ = hunter ? hunter->position() + kChest : spring;
  flight.delay_ = delay;
  return flight;
}

void LootFlight::update() {
  elapsed_ += time().deltaTime();
  const float t = elapsed_ - delay_;
  if (t < 0) return;
  Transform& self = transform();
  // The aim follows a moving hunter; once he is gone, the last point stays in use.
  if (hunter_) lastHunter_ = hunter_->position() + kChest;
  if (t < kRise) {
    const float k = easeOut(t / kRise);
    self.setPosition(from_ + (spring_ - from_) * k);
    self.setLocalScale({kSize * k, kSize * k, 1});
    return;
  }
  // The clamp keeps a long frame from overshooting. At t = 0.575, k is 0.5 and pull 0.25, so a
  // quarter of the way is done and the size is 0.66.
  const float k = mathf::clamp((t - kRise) / kFlight, 0.0f, 1.0f);
  const float pull = k * k;  // slow off the spring, fast into the hunter
  self.setPosition(spring_ + (lastHunter_ - spring_) * pull);
  const float size = kSize * (1 - 0.7f * pull);
  self.setLocalScale({size, size, 1});
  if (k >= 1) scene().destroy(gameObject());
}

}  // namespace tf
