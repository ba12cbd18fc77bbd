#pragma once
// A rigid body on its game object, dynamic or kinematic. The physics world moves it and writes
// its pose back to the transform after each step; a pose set by code (or by a moving parent)
// is picked up before the next step. Colliders on this object and below it, down to the next
// body, belong to it. Values set while the component is inactive are kept and applied when it
// becomes active.
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace tf {

struct BodyRecord;
class PhysicsWorld;

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool on);
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  // Slows the body in proportion to its speed (per second), as air does a flying monster.
  float linearDamping() const { return linearDamping_; }
  void setLinearDamping(float damping);
  void setGravityScale(float scale);
  float mass() const { return mass_; }
  void setMass(float mass);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);
  // An unsimulated body stays where it is and touches nothing.
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);

  // A force acts during the next step and is then cleared; an impulse changes the velocity at
  // once. Kinematic bodies take neither.
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);

  bool isAwake() const;
  void sleep();
  void wakeUp();

  void reflect(Reflector& r) override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;

  bool isKinematic_ = false;
  float gravityScale_ = 1;
  float linearDamping_ = 0;
  float mass_ = 1;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  Vec2 velocity_;              // kept while there is no body
  float angularVelocity_ = 0;  // degrees per second, likewise
  PhysicsWorld* world_ = nullptr;
  BodyRecord* record_ = nullptr;  // set while active
};

}  // namespace tf
