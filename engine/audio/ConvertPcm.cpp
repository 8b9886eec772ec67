/*
 * Runs the bytes through a temporary SDL audio stream: put everything in, flush, then take out all
 * that is available. A failure at one of these steps leaves the result empty, and the stream is
 * freed either way.
 */
#include "engine/audio/ConvertPcm.h"

#include <SDL.h>

namespace engine {

std::vector<uint8_t> ConvertPcm(std::span<const uint8_t> bytes, PcmFormat from, PcmFormat to) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(from.format, static_cast<Uint8>(from.channels), from.frequency,
                           to.format, static_cast<Uint8>(to.channels), to.frequency);
    if (!stream) return {};
    std::vector<uint8_t> converted;
    if (SDL_AudioStreamPut(stream, bytes.data(), static_cast<int>(bytes.size())) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        converted.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got =
            SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
        // Get returns -1 on an error, which must not become a huge size.
        converted.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return converted;
}

}  // namespace engine
