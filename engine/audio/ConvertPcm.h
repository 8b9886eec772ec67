#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A PCM layout in SDL's terms: sample format (an SDL_AudioFormat), channels, samples per second.
struct PcmFormat {
    uint16_t format;
    int channels;
    int frequency;
};

// Converts interleaved PCM bytes from one layout to another, resampling as needed; empty when
// SDL cannot convert between the two (SDL's error says why).
std::vector<uint8_t> ConvertPcm(std::span<const uint8_t> bytes, PcmFormat from, PcmFormat to);

}  // namespace engine
