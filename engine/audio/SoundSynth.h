#pragma once
// Renders synthesis recipes into clips.
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundRecipe.h"

#include <optional>
#include <string>
#include <string_view>

namespace tf {

class SoundSynth {
 public:
  // Nothing, with `error` naming the layer and the fault, when the recipe is not playable.
  static std::optional<SoundClip> render(const SoundRecipe& recipe, std::string name, std::string& error);
  // Reads recipe JSON (unknown keys are errors, so a misspelt field is not silently dropped).
  static std::optional<SoundRecipe> parse(std::string_view json, std::string& error);
};

}  // namespace tf
