/*
 * Drives two audio sources for the hub. The music volume is moved in small steps by a routine on
 * the owner, whose handle is kept so that the next toggle can stop it. Interface sounds are chosen
 * by index, unless the class-wide errorsound flag overrides the choice.
 */
#include "game/hub/HubAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Component.h"
#include "game/hub/HomeScreenUi.h"

namespace tf {
namespace {
constexpr float kMusicVolume = 0.3f;
constexpr float kFadeStep = 0.005f;  // per frame
}  // namespace

void HubAudio::reflect(Reflector& r) {
  r.field("backgroundMustic", backgroundMustic);
  r.field("UIsoundSource", UIsoundSource);
  r.field("UISounds", UISounds);
}

// Fades that overlap would hold the volume still between them for ever.
void HubAudio::toggleBackGroundMustic(bool mode) {
  if (fade_.valid()) owner_.stopRoutine(fade_);
  fade_ = owner_.startRoutine(fade(mode));
}

Routine HubAudio::fade(bool in) {
  // From silence to 0.3 at 0.005 a frame takes about 60 frames, so the length of a fade follows
  // the frame rate.
  while (backgroundMustic && (in ? backgroundMustic->volume() < kMusicVolume : backgroundMustic->volume() > 0)) {
    backgroundMustic->setVolume(backgroundMustic->volume() + (in ? kFadeStep : -kFadeStep));
    co_await nextFrame();
  }
}

void HubAudio::playUISOund(int index) {
  if (!UIsoundSource) return;
  UIsoundSource->stop();
  bool& errorsound = HomeScreenUi::shared(owner_.engine()).errorsound;
  // Cleared as it is used, so one refusal replaces one sound.
  if (errorsound) {
    index = kErrorSound;
    errorsound = false;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= UISounds.size()) {
    log::error("playUISOund: no interface sound {}", index);
    return;
  }
  UIsoundSource->setClip(UISounds[static_cast<std::size_t>(index)]);
  UIsoundSource->play();
}

}  // namespace tf
