#include "engine/ui/UiModule.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tf {

void registerUiModule(Engine& engine) {
  registerRenderModule(engine);
  EventSystem::of(engine);
  engine.components().add<Canvas>("Canvas");
  engine.components().add<RectTransform>("RectTransform");
  engine.components().add<Image>("Image");
  engine.components().add<Text>("Text");
  engine.components().add<Slider>("Slider");
  engine.components().add<Button>("Button");
}

}  // namespace tf
