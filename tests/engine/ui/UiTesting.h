#pragma once
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

#include <memory>
#include <string>
#include <vector>

namespace tf::testing {

inline EngineConfig uiFixtures() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/ui";
  c.seed = 5;
  return c;
}

// A screen of 800 × 600 pixels with one overlay canvas of the same reference size.
inline Canvas& makeCanvas(Engine& e, const std::string& name = "Canvas") {
  registerUiModule(e);
  Input::of(e).setScreenSize({800, 600});
  auto& c = e.scene().createGameObject(name).addComponent<Canvas>();
  c.setReferenceResolution({800, 600});
  return c;
}

// An image widget of the given size, its centre at `at` from the parent's centre.
inline GameObject& widget(Engine& e, GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject& go = e.scene().createGameObject(name, &parent);
  go.addComponent<RectTransform>().setSizeDelta(size);
  go.transform().setLocalPosition(at);
  go.addComponent<Image>();
  return go;
}

inline Button& button(Engine& e, GameObject& parent, const std::string& name, Vec2 at, std::vector<std::string>& log) {
  GameObject& go = widget(e, parent, name, at, {100, 50});
  auto& b = go.addComponent<Button>();
  b.addListener([&log, name] { log.push_back(name); });
  return b;
}

// Plays finger events, the screen staying as it is; times count from now.
inline void playEvents(Engine& e, std::vector<TouchEvent> events) {
  auto t = std::make_shared<InputTimeline>();
  t->events = std::move(events);
  Input::of(e).setSource(std::make_shared<ScriptedInputSource>(t));
}

inline void tap(Engine& e, Vec2 at) {
  playEvents(e, {{0, 0, TouchPhase::Began, at}, {0.04, 0, TouchPhase::Ended, at}});
  e.runFrames(4);
}

}  // namespace tf::testing
