#include "engine/camera/CameraModule.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraShakeSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace tf {

void registerCameraModule(Engine& engine) {
  registerInputModule(engine);
  engine.components().add<Camera>("Camera");
  engine.components().add<FollowCamera>("FollowCamera");
  engine.components().add<CameraShakeSource>("CameraShakeSource");
}

}  // namespace tf
