#pragma once
// The platform's audio output: an SDL audio device whose callback pulls float frames from a
// software mixer. Closing the device (destruction) stops the callback before the mixer can go.
#include "engine/audio/sdl/SoftwareMixer.h"

#include <cstdint>
#include <memory>

namespace tf {

class SdlAudioDevice {
 public:
  // The default output device, playing; null (logged) when there is none.
  static std::unique_ptr<SdlAudioDevice> open();
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // For AudioSystem::setMixer; it outlives the device when the engine keeps it.
  const std::shared_ptr<SoftwareMixer>& mixer() const { return mixer_; }

 private:
  SdlAudioDevice() = default;
  static void callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  std::shared_ptr<SoftwareMixer> mixer_;
};

}  // namespace tf
