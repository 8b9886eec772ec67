#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as PCM: float samples in [-1, 1], interleaved by channel, at the
// clip's own sample rate. Made from samples the game generates, or decoded from a WAV or an
// Ogg Vorbis file. Clips are shared and never change once made.
class AudioClip {
public:
    // Mono or stereo, a positive rate and at least one whole frame, else std::invalid_argument.
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int channels, int frequency);
    static std::shared_ptr<const AudioClip> Create(std::string name,
                                                   std::span<const int16_t> samples, int channels,
                                                   int frequency);
    // Named after the file's stem; nullptr (logged) when the file is not a readable WAV or
    // Ogg Vorbis file of one or two channels.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Samples per channel.
    size_t Frames() const { return _samples.size() / static_cast<size_t>(_channels); }
    // Seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_frequency); }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _frequency;
};

}  // namespace engine
