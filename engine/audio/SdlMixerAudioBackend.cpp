/*
 * Maps each voice to a mixer channel through _channels, where a record's index is the mixer's
 * channel number. Start fetches the clip in the device's format from a cache, cuts it to the
 * position, picks a free channel and records the voice, sound and fader there; the other calls
 * find the channel again by the voice's number. The mixer's thread reads chunks and faders by raw
 * pointer, so a record is cleared only once the mixer has let go of them.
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
        // 0 tells SDL_mixer that the buffer is not its own to free. The chunk points into bytes,
        // so copying is ruled out below.
        chunk.allocated = 0;
        chunk.abuf = bytes.data();
        chunk.alen = static_cast<Uint32>(bytes.size());
        chunk.volume = MIX_MAX_VOLUME;
    }
    DeviceSound(const DeviceSound&) = delete;
    DeviceSound& operator=(const DeviceSound&) = delete;

    std::vector<uint8_t> bytes;
    mutable Mix_Chunk chunk{};
};

// A voice's fade: on the mixer's thread its gain moves towards the target by one step a frame.
struct SdlMixerAudioBackend::Fader {
    Fader(PcmFormat format, float seconds) : device(format), step(StepFor(format, seconds)) {}

    static float StepFor(PcmFormat format, float seconds) {
        // Half a second at 44100 Hz gives 1/22050 a frame; with no fade the step is 1, the whole
        // way in one frame.
        return 1 / std::max(seconds * static_cast<float>(format.frequency), 1.0f);
    }

    template <typename Sample>
    void Apply(Sample* samples, size_t frames) {
        const float to = target.load(std::memory_order_relaxed);
        const float by = step.load(std::memory_order_relaxed);
        if (gain == 1 && to == 1) return;
        const auto channels = static_cast<size_t>(device.channels);
        for (size_t frame = 0; frame < frames; ++frame) {
            // Moves on from wherever the gain is, so a voice stopped at 0.4 on its way up falls
            // from 0.4, without a jump.
            gain = gain < to ? std::min(to, gain + by) : std::max(to, gain - by);
            for (size_t c = 0; c < channels; ++c) {
                Sample& sample = samples[frame * channels + c];
                sample = static_cast<Sample>(static_cast<float>(sample) * gain);
            }
        }
    }

    // The mixer's effect hook.
    static void Run(int, void* stream, int length, void* data) {
        auto& fader = *static_cast<Fader*>(data);
        const size_t bytes = static_cast<size_t>(length);
        const auto channels = static_cast<size_t>(fader.device.channels);
        if (fader.device.format == AUDIO_S16SYS) {
            fader.Apply(static_cast<int16_t*>(stream), bytes / sizeof(int16_t) / channels);
        } else if (fader.device.format == AUDIO_F32SYS) {
            fader.Apply(static_cast<float*>(stream), bytes / sizeof(float) / channels);
        }
    }

    const PcmFormat device;
    std::atomic<float> target{1};
    std::atomic<float> step;
    // The mixer thread's own.
    float gain = 0;
};

namespace {

// Milliseconds a stopped voice may play on past its fade before the mixer halts it: about what
// the mixer works ahead.
constexpr int HaltMargin = 50;

// A gain of 0.5 gives 64 of SDL_mixer's 128 steps; gains above 1 play at full volume.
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
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlMixerAudioBackend>(
        new SdlMixerAudioBackend({format, channels, frequency}));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(PcmFormat device)
    : _device(device), _channels(static_cast<size_t>(Mix_AllocateChannels(-1))) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Halted first, as the mixer plays from sounds and faders that the records free after this
    // body.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

IAudioBackend::Voice SdlMixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                                 float from, bool loop, float gain, float fade) {
    // Handed out even when starting fails: no record then carries it, so IsPlaying says false.
    const Voice voice = NextVoice();
    std::shared_ptr<const DeviceSound> sound = Converted(clip);
    if (!sound) return voice;
    if (from > 0) sound = FromPosition(std::move(sound), from, loop);
    const int channel = FreeChannel();
    // Taken only after FreeChannel, which may resize the vector and move the records.
    Channel& record = _channels[static_cast<size_t>(channel)];
    // A voice that faded out there may still have its fader with the mixer.
    if (record.fader) Mix_UnregisterAllEffects(channel);
    // Frees the old fader, so its effect has to be off the channel by now.
    record = {};
    if (fade > 0) {
        record.fader = std::make_unique<Fader>(_device, fade);
        // Registered before playing, so that the first buffer is already faded.
        Mix_RegisterEffect(channel, &Fader::Run, nullptr, record.fader.get());
    }
    Mix_Volume(channel, MixVolume(gain));
    if (Mix_PlayChannel(channel, &sound->chunk, loop ? -1 : 0) < 0) {
        Log::Error("Cannot play the sound " + clip->Name() + ": " + Mix_GetError());
        return voice;
    }
    record.voice = voice;
    // Keeps the samples alive while the mixer reads them; a sound cut by FromPosition has no other
    // owner.
    record.sound = std::move(sound);
    return voice;
}

void SdlMixerAudioBackend::Stop(Voice voice, float fade) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Channel& record = _channels[static_cast<size_t>(channel)];
    // The owner sees the voice end here, while the mixer still counts the channel as playing, so
    // FreeChannel passes over it during the fade.
    record.voice = NoVoice;
    if (fade > 0 && record.fader) {
        record.fader->step.store(Fader::StepFor(_device, fade), std::memory_order_relaxed);
        record.fader->target.store(0, std::memory_order_relaxed);
        // A fade of 0.25 seconds gives 250 + 50 = 300 ms.
        Mix_ExpireChannel(channel, static_cast<int>(std::ceil(fade * 1000)) + HaltMargin);
        return;
    }
    // Halting also takes the fader off the channel.
    Mix_HaltChannel(channel);
    record = {};
}

void SdlMixerAudioBackend::SetGain(Voice voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(gain));
}

bool SdlMixerAudioBackend::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A record keeps its voice's number after the clip has ended, so the mixer is asked too.
    return channel >= 0 && Mix_Playing(channel);
}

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
    // The clip is held weakly, so the cache does not keep it alive. A failed conversion is not
    // kept and is tried again at the next Start.
    _converted.emplace_back(clip, sound);
    return sound;
}

std::shared_ptr<const SdlMixerAudioBackend::DeviceSound> SdlMixerAudioBackend::FromPosition(
    std::shared_ptr<const DeviceSound> whole, float from, bool loop) const {
    const size_t frameBytes =
        SDL_AUDIO_BITSIZE(_device.format) / 8 * static_cast<size_t>(_device.channels);
    const size_t frames = whole->bytes.size() / frameBytes;
    // Whole frames, so that the channels stay in step: 1.5 seconds at 44100 Hz is frame 66150, in
    // 16-bit stereo byte 264600.
    const auto start = static_cast<size_t>(from * static_cast<float>(_device.frequency));
    if (start == 0 || start >= frames) return whole;
    const auto split = whole->bytes.begin() + static_cast<std::ptrdiff_t>(start * frameBytes);
    std::vector<uint8_t> bytes(split, whole->bytes.end());
    // Frames A B C D E from 2 become C D E A B, which the mixer can repeat as a whole.
    if (loop) bytes.insert(bytes.end(), whole->bytes.begin(), split);
    return std::make_shared<const DeviceSound>(std::move(bytes));
}

int SdlMixerAudioBackend::FreeChannel() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    // All are busy: 8 channels become 16, and the first new one, 8, is handed out. The mixer's
    // pointers stay good, since moving a record does not move the sound and fader it points to.
    const size_t first = _channels.size();
    _channels.resize(std::max<size_t>(8, first * 2));
    Mix_AllocateChannels(static_cast<int>(_channels.size()));
    return static_cast<int>(first);
}

int SdlMixerAudioBackend::ChannelOf(Voice voice) const {
    // Idle records hold NoVoice too, and would match.
    if (voice == NoVoice) return -1;
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].voice == voice) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
