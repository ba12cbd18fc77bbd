#pragma once
namespace tf {

class Engine;

// Cameras for one engine: Camera, FollowCamera and CameraShakeSource (and input, for the
// screen size).
void registerCameraModule(Engine& engine);

}  // namespace tf
