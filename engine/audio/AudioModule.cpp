/*
 * Connects sound to an engine: the per-engine AudioSystem, the AudioSource component for prefabs
 * and the loader that renders ".sound" recipes into clips.
 */
#include "engine/audio/AudioModule.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"

namespace tf {

void registerAudioModule(Engine& engine) {
  // Called for its side effect: the first call creates the silent mixer and installs the frame
  // hook.
  AudioSystem::of(engine);
  engine.components().addByClassName<AudioSource>();
  engine.assets().registerLoader<SoundClip>(
      [](Assets& a, const std::string& path) -> std::shared_ptr<const SoundClip> {
        const auto text = a.readFile(path + ".sound");
        // Null says the file is absent, while a recipe that exists but fails throws.
        if (!text) return nullptr;
        std::string error;
        auto recipe = SoundSynth::parse(*text, error);
        // Parsing and rendering share one error text, so the check below covers both.
        auto clip = recipe ? SoundSynth::render(*recipe, path, error) : std::nullopt;
        if (!clip) throw AssetError("sound \"" + path + "\": " + error);
        return std::make_shared<const SoundClip>(std::move(*clip));
      },
      {".sound"});
}

}  // namespace tf
