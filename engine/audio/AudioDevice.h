#pragma once

#include "engine/audio/IAudioBackend.h"

namespace engine {

// The game's audio output, which every source plays through. Silent (keeping time) until Open
// finds a device; when none can be opened that is logged and the game carries on silently.
class AudioDevice {
public:
    // True when sound goes to a device from now on, false when the output stays silent.
    static bool Open();
    // Stops everything and goes back to the silent output.
    static void Close();
    static IAudioBackend& Backend();
};

}  // namespace engine
