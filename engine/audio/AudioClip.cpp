/*
 * Builds clips of interleaved float samples from generated PCM or from sound files. Load tries the
 * WAV decoder, then the Ogg Vorbis one, and hands the result to Create, which makes the shared
 * clip. Both Create overloads end in the constructor, where the checks on channels, rate and
 * sample count are made.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/audio/ConvertPcm.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct Decoded {
    std::vector<float> samples;
    int channels;
    int frequency;
};

// Converts the samples to floats in the machine's byte order and keeps the file's channels and
// rate, so nothing is resampled here.
std::optional<Decoded> DecodeWav(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return std::nullopt;
    const PcmFormat from{spec.format, spec.channels, spec.freq};
    const std::vector<uint8_t> bytes =
        ConvertPcm({buffer, length}, from, {AUDIO_F32SYS, spec.channels, spec.freq});
    SDL_FreeWAV(buffer);
    Decoded decoded{std::vector<float>(bytes.size() / sizeof(float)), spec.channels, spec.freq};
    // An empty vector's data may be null, which memcpy must not be given even for zero bytes.
    if (!bytes.empty())
        std::memcpy(decoded.samples.data(), bytes.data(), decoded.samples.size() * sizeof(float));
    return decoded;
}

std::optional<Decoded> DecodeOggVorbis(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&file, -1);
    Decoded decoded{{}, info->channels, static_cast<int>(info->rate)};
    float** planes = nullptr;
    int section = 0;
    long frames = 0;
    // Each read gives up to 4096 frames, one array per channel, which the loops interleave: stereo
    // comes out as left 0, right 0, left 1, right 1. The result is 0 at the end and negative on an
    // error, which discards what was decoded so far.
    while ((frames = ov_read_float(&file, &planes, 4096, &section)) > 0) {
        for (long i = 0; i < frames; ++i) {
            for (int channel = 0; channel < decoded.channels; ++channel)
                decoded.samples.push_back(planes[channel][i]);
        }
    }
    ov_clear(&file);
    if (frames < 0) return std::nullopt;
    return decoded;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(channels),
      _frequency(frequency) {
    if (channels < 1 || channels > 2) throw std::invalid_argument("a clip is mono or stereo");
    if (frequency <= 0) throw std::invalid_argument("a clip's sample rate must be positive");
    // The channel check above comes first, as it rules out a remainder by zero here. Five stereo
    // samples are two and a half frames and are refused.
    if (_samples.empty() || _samples.size() % static_cast<size_t>(channels) != 0) {
        throw std::invalid_argument("a clip holds one or more whole frames");
    }
    // Samples made longer than they came out (a sound's room for its tail) keep no spare memory.
    _samples.shrink_to_fit();
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                                   int channels, int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels,
                                             frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name,
                                                   std::span<const int16_t> samples, int channels,
                                                   int frequency) {
    std::vector<float> scaled;
    scaled.reserve(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1, so no sample leaves
    // the range.
    for (const int16_t sample : samples)
        scaled.push_back(static_cast<float>(sample) / 32768.0f);
    return Create(std::move(name), std::move(scaled), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::optional<Decoded> decoded = DecodeWav(path);
    if (!decoded) decoded = DecodeOggVorbis(path);
    // Too many channels or no samples would make the constructor throw, so such files are logged
    // here and give nullptr instead.
    if (decoded && decoded->channels >= 1 && decoded->channels <= 2 && !decoded->samples.empty()) {
        return Create(path.stem().string(), std::move(decoded->samples), decoded->channels,
                      decoded->frequency);
    }
    Log::Error("Cannot load the sound " + path.string() +
               ": not a readable mono or stereo WAV or Ogg Vorbis file");
    return nullptr;
}

}  // namespace engine
