#pragma once
namespace tf {

class Engine;

// Sound for one engine: AudioSource, the "<path>.sound" recipe loader for SoundClip, and the
// mixer's frame hook.
void registerAudioModule(Engine& engine);

}  // namespace tf
