/*
 * Keeps a body's settings in the component and passes changes on to the Box2D body while there is
 * one. onEnable has the physics world create that body from the fields, and onDisable has it
 * removed, so most setters write the field first and then the live body if record_ is set.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/math/Mathf.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflector.h"

#include <box2d/box2d.h>

namespace tf {

void Rigidbody2D::setKinematic(bool on) {
  isKinematic_ = on;
  if (record_) world_->applyBodyType(*record_);
}

Vec2 Rigidbody2D::velocity() const {
  // While active, the body holds the true velocity; the field keeps the last value set and goes
  // stale as the simulation runs.
  if (!record_) return velocity_;
  const b2Vec2 v = record_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  velocity_ = v;
  if (record_) record_->body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians per second, so a body turning at pi reads as 180 here.
  return record_ ? record_->body->GetAngularVelocity() * mathf::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (record_) record_->body->SetAngularVelocity(degreesPerSecond * mathf::kDeg2Rad);
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (record_) record_->body->SetGravityScale(scale);
}

void Rigidbody2D::setLinearDamping(float damping) {
  linearDamping_ = damping;
  if (record_) record_->body->SetLinearDamping(damping);
}

void Rigidbody2D::setMass(float mass) {
  mass_ = mass;
  // Goes through the world because the inertia has to be scaled along with the mass.
  if (record_) world_->applyBodyType(*record_);
}

void Rigidbody2D::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (record_) world_->applyBodyType(*record_);
}

void Rigidbody2D::setSimulated(bool on) {
  simulated_ = on;
  if (record_) record_->body->SetEnabled(on);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  // Unlike the setters, forces are not remembered: one added while inactive is lost.
  if (!record_) return;
  if (mode == ForceMode2D::Force)
    record_->body->ApplyForceToCenter({force.x, force.y}, true);
  else
    record_->body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!record_) return;
  if (mode == ForceMode2D::Force)
    record_->body->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
  else
    record_->body->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

bool Rigidbody2D::isAwake() const { return record_ && record_->body->IsAwake(); }

void Rigidbody2D::sleep() {
  if (record_) record_->body->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
  if (record_) record_->body->SetAwake(true);
}

// Velocities are not among the fields, so they are neither read nor written through reflection.
void Rigidbody2D::reflect(Reflector& r) {
  r.field("isKinematic", isKinematic_);
  r.field("gravityScale", gravityScale_);
  r.field("linearDamping", linearDamping_);
  r.field("mass", mass_);
  r.field("freezeRotation", freezeRotation_);
  r.field("simulated", simulated_);
}

void Rigidbody2D::onEnable() {
  world_ = &PhysicsWorld::of(engine());
  // addBody only returns the record. Until it is stored here, the setters change fields alone.
  record_ = world_->addBody(*this);
}

void Rigidbody2D::onDisable() {
  // world_ is null if the component was never enabled. removeBody saves the velocities into the
  // fields and clears record_.
  if (world_) world_->removeBody(*this);
}

}  // namespace tf
