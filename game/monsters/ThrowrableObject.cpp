#include "game/monsters/ThrowrableObject.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/monsters/HazardAxes.h"

#include <cmath>
#include <limits>

namespace tf {

void ThrowrableObject::reflect(Reflector& r) {
  r.field("prepareRate", prepareRate);
  r.field("gravity", gravity);
  r.field("initialForce", initialForce);
  r.field("zoom", zoom);
  r.field("random", random);
  r.field("tracer", tracer);
}

void ThrowrableObject::start() {
  if (random) initialForce.x += Component::random().range(-0.25f, 0.25f) * initialForce.x;
  CircleCollider2D* circle = getComponent<CircleCollider2D>();
  if (circle) circle->setEnabled(false);
  // In world terms: it grows in after leaving its parent, whose scale no longer applies.
  const Vec3 target = transform().lossyScale();
  // Taken before the grow-in scales it to nothing, and with the thrower's mirror.
  const Vec2 forward = HazardAxes::forward(transform()), up = HazardAxes::up(transform());
  if (zoom) {
    transform().setLocalScale({0, 0, 0});
    startRoutine(grow(target));
  }
  if (gameObject().parent()) gameObject().setParent(nullptr, true);
  if (auto* body = getComponent<Rigidbody2D>()) {
    body->setKinematic(false);
    if (tracer) {
      body->setGravityScale(gravity);
      body->setVelocity(initialForce);
    } else {
      body->addForce(forward * initialForce.x + up * initialForce.y);
    }
  }
  if (circle) circle->setEnabled(true);
}

Routine ThrowrableObject::grow(Vec3 target) {
  Vec3 velocity;
  // By size: a thrower facing -x leaves it mirrored.
  while (std::fabs(transform().localScale().x) + 0.01f < std::fabs(target.x)) {
    transform().setLocalScale(mathf::smoothDamp(transform().localScale(), target, velocity, prepareRate,
                                                std::numeric_limits<float>::infinity(), Component::time().deltaTime()));
    co_await nextFrame();
  }
}

}  // namespace tf
