#pragma once
// The home hub's sounds: the background music's fades and the interface sounds, with the error
// sound that a refused action asks for in place of its button's own. Its routines run on the
// home screen, so they end with it.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace tf {

class AudioSource;
class Component;
class Reflector;
struct SoundClip;

class HubAudio {
 public:
  static constexpr int kErrorSound = 4;

  // Set in the scene.
  Ref<AudioSource> backgroundMustic;
  Ref<AudioSource> UIsoundSource;
  std::vector<std::shared_ptr<const SoundClip>> UISounds;  // index 4 is the error sound

  explicit HubAudio(Component& owner) : owner_(owner) {}

  void reflect(Reflector& r);

  // Fades the music in (to 0.3) or out; the newer fade replaces one in progress.
  void toggleBackGroundMustic(bool mode);
  void playUISOund(int index);

 private:
  Routine fade(bool in);

  Component& owner_;
  RoutineHandle fade_;
};

}  // namespace tf
