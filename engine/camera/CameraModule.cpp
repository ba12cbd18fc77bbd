/*
 * Makes the camera components known to an engine by class name, and registers input, where Camera
 * gets its screen size.
 */
#include "engine/camera/CameraModule.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraShakeSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace tf {

void registerCameraModule(Engine& engine) {
  registerInputModule(engine);
  engine.components().addByClassName<Camera, FollowCamera, CameraShakeSource>();
}

}  // namespace tf
