/*
 * Plays clips on SDL_mixer channels. Start converts a clip to the device's layout, cuts it to the
 * start position if needed, and puts it on a free channel; _channels records which voice and sound
 * each channel was last given. Stop, SetGain and IsPlaying look the voice up there, and a voice
 * not found is ignored or counts as not playing.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

// Samples in the device's format, and the mixer chunk that plays them.
struct SdlMixerAudioBackend::DeviceSound {
    explicit DeviceSound(std::vector<uint8_t> data) : bytes(std::move(data)) {
        // Tells SDL_mixer that the samples are not its to free; the vector owns them.
        chunk.allocated = 0;
        chunk.abuf = bytes.data();
        chunk.alen = static_cast<Uint32>(bytes.size());
        chunk.volume = MIX_MAX_VOLUME;
    }
    // A copy's chunk would still point into the first object's bytes.
    DeviceSound(const DeviceSound&) = delete;
    DeviceSound& operator=(const DeviceSound&) = delete;

    std::vector<uint8_t> bytes;
    // Mix_PlayChannel wants a non-const chunk, while the sounds are shared as const.
    mutable Mix_Chunk chunk{};
};

namespace {

// A gain of 0.5 gives 64 out of 128; gains above 1 play at full volume.
int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Clips are converted to the layout the mixer reports, which need not be the one asked for.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlMixerAudioBackend>(
        new SdlMixerAudioBackend({format, channels, frequency}));
}

// Passing -1 changes nothing and returns the current number of channels, so _channels starts with
// one slot for each.
SdlMixerAudioBackend::SdlMixerAudioBackend(PcmFormat device)
    : _device(device), _channels(static_cast<size_t>(Mix_AllocateChannels(-1))) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Halting comes first: the mixer must stop reading the sample buffers before the members that
    // own them are destroyed.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

IAudioBackend::Voice SdlMixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                                 float from, bool loop, float gain) {
    // A number is handed out even if playing fails below. It then never gets a channel, so
    // IsPlaying is false for it and Stop does nothing.
    const Voice voice = NextVoice();
    std::shared_ptr<const DeviceSound> sound = Converted(clip);
    if (!sound) return voice;
    if (from > 0) sound = FromPosition(std::move(sound), from, loop);
    const int channel = FreeChannel();
    // Set before playing, or the sound would begin at the volume its channel last had.
    Mix_Volume(channel, MixVolume(gain));
    if (Mix_PlayChannel(channel, &sound->chunk, loop ? -1 : 0) < 0) {
        Log::Error("Cannot play the sound " + clip->Name() + ": " + Mix_GetError());
        return voice;
    }
    // The slot's share keeps the samples alive while the mixer reads them. The sound it held
    // before is let go only now, when the channel has moved on to the new chunk.
    _channels[static_cast<size_t>(channel)] = {voice, std::move(sound)};
    return voice;
}

void SdlMixerAudioBackend::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The channel is halted before its slot is cleared, since clearing may free the samples.
    Mix_HaltChannel(channel);
    _channels[static_cast<size_t>(channel)] = {};
}

void SdlMixerAudioBackend::SetGain(Voice voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(gain));
}

bool SdlMixerAudioBackend::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A slot keeps its voice after the sound ends, so the mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel);
}

// Converts a clip on first use and reuses the result while the clip lives. The cache holds clips
// weakly, so it does not keep them in memory.
std::shared_ptr<const SdlMixerAudioBackend::DeviceSound> SdlMixerAudioBackend::Converted(
    const std::shared_ptr<const AudioClip>& clip) {
    // Forgetting dead clips first also means a new clip at a dead one's address is not mistaken.
    std::erase_if(_converted, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [owner, sound] : _converted) {
        if (owner.lock() == clip) return sound;
    }
    const auto& samples = clip->Samples();
    std::vector<uint8_t> bytes = ConvertPcm(
        {reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * sizeof(float)},
        {AUDIO_F32SYS, clip->Channels(), clip->Frequency()}, _device);
    if (bytes.empty()) {
        Log::Error("Cannot convert the sound " + clip->Name() + ": " + SDL_GetError());
        return nullptr;
    }
    auto sound = std::make_shared<const DeviceSound>(std::move(bytes));
    _converted.emplace_back(clip, sound);
    return sound;
}

std::shared_ptr<const SdlMixerAudioBackend::DeviceSound> SdlMixerAudioBackend::FromPosition(
    std::shared_ptr<const DeviceSound> whole, float from, bool loop) const {
    // 16-bit stereo, for example, takes 2 * 2 = 4 bytes per frame. Cutting at whole frames keeps
    // the channels from swapping.
    const size_t frameBytes =
        SDL_AUDIO_BITSIZE(_device.format) / 8 * static_cast<size_t>(_device.channels);
    const size_t frames = whole->bytes.size() / frameBytes;
    // Counted at the device's rate, as the bytes are already converted: 0.5 seconds at 44100 is
    // frame 22050.
    const auto start = static_cast<size_t>(from * static_cast<float>(_device.frequency));
    if (start == 0 || start >= frames) return whole;
    const auto split = whole->bytes.begin() + static_cast<std::ptrdiff_t>(start * frameBytes);
    std::vector<uint8_t> bytes(split, whole->bytes.end());
    // A looping sound is rotated, not cut: from frame 4 of 10 it plays 4 to 9, then 0 to 3, so
    // each round still covers the whole clip.
    if (loop) bytes.insert(bytes.end(), whole->bytes.begin(), split);
    return std::make_shared<const DeviceSound>(std::move(bytes));
}

int SdlMixerAudioBackend::FreeChannel() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    // With all channels busy their number doubles, to 8 at least, and the first new one is used: 8
    // become 16 and channel 8 is returned. The slots grow along with the mixer's channels so that
    // indices match.
    const size_t first = _channels.size();
    _channels.resize(std::max<size_t>(8, first * 2));
    Mix_AllocateChannels(static_cast<int>(_channels.size()));
    return static_cast<int>(first);
}

int SdlMixerAudioBackend::ChannelOf(Voice voice) const {
    // Refused up front so that it cannot match a slot without a voice.
    if (voice == NoVoice) return -1;
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].voice == voice) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
