/*
 * Opens the default SDL output and feeds it from a software mixer. Opening runs in a fixed order:
 * subsystem, device, mixer, then unpause, because the callback dereferences the mixer without a
 * check. From then on SDL asks for buffers through the callback, which finds its object by the
 * userdata pointer.
 */
#include "engine/audio/sdl/SdlAudioDevice.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace tf {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn("audio: no audio subsystem ({}); sound stays silent", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms: short enough for hits, long enough not to starve
  want.callback = &SdlAudioDevice::callback;
  // The object is on the heap, so this pointer stays valid when the unique_ptr is returned.
  want.userdata = d.get();
  SDL_AudioSpec have{};
  d->device_ =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (d->device_ == 0) {
    log::warn("audio: cannot open an output device ({}); sound stays silent", SDL_GetError());
    // The destructor returns early while device_ is 0, so the subsystem has to be released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device opens paused, so the mixer can be made for the format it really has.
  d->mixer_ = std::make_shared<SoftwareMixer>(have.freq, have.channels);
  log::info("audio: {} at {} Hz, {} channels", SDL_GetCurrentAudioDriver(), have.freq, static_cast<int>(have.channels));
  SDL_PauseAudioDevice(d->device_, 0);
  return d;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
  SoftwareMixer& m = *static_cast<SdlAudioDevice*>(self)->mixer_;
  // Bytes become frames: 8192 bytes are 2048 floats, or 1024 stereo frames.
  m.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)) / m.channels());
}

}  // namespace tf
