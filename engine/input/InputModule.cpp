/*
 * Sets up input for one engine and teaches its assets to load timelines. A missing file yields
 * null, while a malformed one throws with the path and the parser's message.
 */
#include "engine/input/InputModule.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"

namespace tf {

void registerInputModule(Engine& engine) {
  // Called for its side effect: the hook is in place before any component asks for touches.
  Input::of(engine);
  engine.assets().registerLoader<InputTimeline>(
      [](Assets& a, const std::string& path) -> std::shared_ptr<const InputTimeline> {
        const auto text = a.readFile(path + ".timeline");
        if (!text) return nullptr;
        std::string error;
        auto t = InputTimeline::parse(*text, error);
        if (!t) throw AssetError("input timeline \"" + path + "\": " + error);
        return std::make_shared<const InputTimeline>(std::move(*t));
      });
}

}  // namespace tf
