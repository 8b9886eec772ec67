/*
 * Keeps the one backend that sound goes to and swaps it between the silent one and a real device.
 * Open and Close replace the object, so a reference from Backend is valid only until the next of
 * these calls.
 */
#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::unique_ptr<IAudioBackend>& Current() {
    static std::unique_ptr<IAudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}

}  // namespace

bool AudioDevice::Open() {
    Current().reset();  // a device that is open now is closed before it is opened again
    std::string error;
    if (auto device = SdlMixerAudioBackend::Open(error)) {
        Current() = std::move(device);
        return true;
    }
    Log::Warning("Audio device unavailable: " + error + ", running silently");
    // The reset above left the slot empty, and Backend dereferences it unchecked, so it must be
    // filled on failure too.
    Current() = std::make_unique<SilentAudioBackend>();
    return false;
}

void AudioDevice::Close() {
    Current() = std::make_unique<SilentAudioBackend>();
}

IAudioBackend& AudioDevice::Backend() {
    return *Current();
}

}  // namespace engine
