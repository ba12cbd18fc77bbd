#pragma once
namespace tf {

class Engine;

// Widgets for one engine: Canvas, RectTransform, Image, Text, Slider and Button, the event
// system's frame hook, and the render module they draw through.
void registerUiModule(Engine& engine);

}  // namespace tf
