#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"

// Sets SDL's audio driver for one test and puts back what was there before; closes the device
// at the end.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* previous = getenv("SDL_AUDIODRIVER")) _previous = previous;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        engine::AudioDevice::Close();
        if (_previous) {
            setenv("SDL_AUDIODRIVER", _previous->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> _previous;
};

// What the open audio device plays, taken as the mixer hands it over (with the dummy driver,
// in real time): the first channel, as samples between -1 and 1.
class DeviceRecording {
public:
    DeviceRecording() {
        int frequency = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &_format, &channels);
        _channels = static_cast<size_t>(channels);
        Mix_SetPostMix(&Record, this);
    }
    ~DeviceRecording() { Mix_SetPostMix(nullptr, nullptr); }
    DeviceRecording(const DeviceRecording&) = delete;
    DeviceRecording& operator=(const DeviceRecording&) = delete;

    // Everything recorded once at least `samples` more have come, waiting in real time up to
    // a few seconds longer than they take.
    std::vector<float> After(size_t samples) {
        const size_t wanted = Size() + samples;
        for (int waited = 0; waited < 5000 + static_cast<int>(samples / 20) && Size() < wanted;
             waited += 5)
            SDL_Delay(5);
        std::lock_guard lock(_mutex);
        return _samples;
    }

private:
    size_t Size() {
        std::lock_guard lock(_mutex);
        return _samples.size();
    }
    static void Record(void* data, Uint8* stream, int length) {
        auto& self = *static_cast<DeviceRecording*>(data);
        std::lock_guard lock(self._mutex);
        const size_t bytes = static_cast<size_t>(length);
        if (self._format == AUDIO_S16SYS) {
            for (size_t i = 0; i + 2 <= bytes; i += 2 * self._channels) {
                int16_t sample;
                std::memcpy(&sample, stream + i, sizeof sample);
                self._samples.push_back(static_cast<float>(sample) / 32768.0f);
            }
        } else if (self._format == AUDIO_F32SYS) {
            for (size_t i = 0; i + 4 <= bytes; i += 4 * self._channels) {
                float sample;
                std::memcpy(&sample, stream + i, sizeof sample);
                self._samples.push_back(sample);
            }
        }
    }

    Uint16 _format = 0;
    size_t _channels = 1;
    std::mutex _mutex;
    std::vector<float> _samples;
};
