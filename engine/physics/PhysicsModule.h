#pragma once
// 2D physics on Box2D: rigid bodies, box/circle/capsule colliders, triggers, 32 layers with the
// project's collision matrix, ray casts, and contact events delivered after each step.
// Box2D itself stays inside this module; nothing outside includes its headers.
namespace tf {

class Engine;

// Makes the physics component classes buildable by name from prefabs.
void registerPhysicsModule(Engine& engine);

}  // namespace tf
