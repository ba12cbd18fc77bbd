/*
 * Sets an engine up for widgets: registers the render module, obtains the engine's event system,
 * then adds the widget components under their class names, by which they can be looked up.
 */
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
#include "engine/ui/TextField.h"

namespace tf {

void registerUiModule(Engine& engine) {
  registerRenderModule(engine);
  EventSystem::of(engine);
  engine.components().addByClassName<Canvas, RectTransform, Image, Text, Slider, Button, TextField>();
}

}  // namespace tf
