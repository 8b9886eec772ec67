/*
 * Plays sources through SDL_mixer and checks channel volumes, channel reuse and fades, and that
 * sources still keep time when no device opens. An AudioDriver has to come before
 * AudioDevice::Open, since SDL reads the driver's name from the environment; at the end of the
 * test it closes the device and restores the environment. With the dummy driver sound passes in
 * real time, so those tests sleep or record, while the test without a device steps the frame loop
 * instead.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/LogCapture.h"
#include "tests/engine/audio/DeviceRecording.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;

class AudioDeviceTest : public EngineFixture {
protected:
    AudioSource& AddSource() { return TestScene().AddRoot("Speaker").AddComponent<AudioSource>(); }

    // Waits in real time, as a device plays, until the source has played its clip.
    static bool PlaysToTheEnd(const AudioSource& source) {
        // Gives up after about three seconds, far beyond the 50 ms of the short clip, so a source
        // that never ends fails the test instead of hanging it.
        for (int waited = 0; waited < 3000 && source.IsPlaying(); waited += 5)
            SDL_Delay(5);
        return !source.IsPlaying();
    }

    // Ten seconds of silence, long enough to be still playing when a test looks at it.
    std::shared_ptr<const AudioClip> longClip =
        AudioClip::Create("long", std::vector<float>(10 * 8000), 1, 8000);
    std::shared_ptr<const AudioClip> shortClip =
        AudioClip::Create("short", std::vector<float>(400), 1, 8000);
};

TEST_F(AudioDeviceTest, WithoutADeviceItSaysSoOnceAndKeepsTimeSilently) {
    // No SDL driver has this name, so opening the device fails.
    AudioDriver driver("unavailable");
    engine::LogCapture log;

    EXPECT_FALSE(AudioDevice::Open());

    AudioSource& source = AddSource();
    source.SetClip(AudioClip::Create("half", std::vector<float>(4000), 1, 8000));
    source.Play();
    // The clip lasts half a second, 30 frames at 60 a second: 27 frames must leave it playing, and
    // 33 from a fresh start must end it.
    Loop().RunFrames(27);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    source.Play();
    Loop().RunFrames(33);
    EXPECT_FALSE(source.IsPlaying());

    // Playing twice after the failed opening adds no further warning.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::Log::Level::Warning);
    // A search limited to position 0 tests for a prefix; the reason for the failure stands between
    // it and the ending checked next.
    EXPECT_EQ(log.Lines()[0].text.rfind("Audio device unavailable: ", 0), 0u);
    EXPECT_TRUE(log.Lines()[0].text.ends_with(", running silently"));
}

TEST_F(AudioDeviceTest, AChannelPlaysAtTheSourceVolumeTimesItsGroups) {
    AudioDriver driver("dummy");
    ASSERT_TRUE(AudioDevice::Open());
    engine::AudioMixer mixer;
    AudioSource& source = AddSource();
    source.SetOutputGroup(mixer.AddGroup("Music", "MusicVolume"));
    source.SetClip(longClip);
    source.SetVolume(0.5f);

    source.Play();
    ASSERT_TRUE(Mix_Playing(0));
    // Passing -1 reads the volume without changing it. Full volume is 128, so a source at 0.5
    // gives 64.
    EXPECT_EQ(Mix_Volume(0, -1), 64);

    // -6.0206 dB is a factor of one half, which takes 64 down to 32 on a channel already playing.
    mixer.SetFloat("MusicVolume", -6.0206f);
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    // A factor of about 0.0001 leaves less than one step of the mixer's scale.
    mixer.SetFloat("MusicVolume", -79);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    mixer.SetFloat("MusicVolume", 0);
    source.SetVolume(1);
    EXPECT_EQ(Mix_Volume(0, -1), 128);

    source.Stop();
    EXPECT_FALSE(Mix_Playing(0));
}

TEST_F(AudioDeviceTest, MoreVoicesThanChannelsGetMoreChannels) {
    AudioDriver driver("dummy");
    ASSERT_TRUE(AudioDevice::Open());
    const int channels = Mix_AllocateChannels(-1);
    std::vector<AudioSource*> sources;
    // The bound is inclusive, so there is one source more than there are channels.
    for (int i = 0; i <= channels; ++i) {
        sources.push_back(&AddSource());
        sources.back()->SetClip(longClip);
        sources.back()->Play();
    }

    EXPECT_GT(Mix_AllocateChannels(-1), channels);
    for (const AudioSource* source : sources)
        EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), channels + 1);
}

TEST_F(AudioDeviceTest, AChannelWhoseClipHasEndedIsFreeForTheNextOne) {
    AudioDriver driver("dummy");
    ASSERT_TRUE(AudioDevice::Open());
    const int channels = Mix_AllocateChannels(-1);
    AudioSource& first = AddSource();
    AudioSource& second = AddSource();
    first.SetClip(shortClip);
    second.SetClip(shortClip);

    // One round more than there are channels: if ended clips kept theirs, the last round would
    // have to allocate another.
    for (int round = 0; round < channels + 1; ++round) {
        AudioSource& source = round % 2 ? second : first;
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        ASSERT_TRUE(PlaysToTheEnd(source));
    }

    EXPECT_EQ(Mix_AllocateChannels(-1), channels);
    EXPECT_EQ(first.Time(), 0);
}

TEST_F(AudioDeviceTest, ClosingTheDeviceEndsWhatItPlayed) {
    AudioDriver driver("dummy");
    ASSERT_TRUE(AudioDevice::Open());
    AudioSource& source = AddSource();
    source.SetClip(longClip);
    source.Play();

    // The clip still has most of its ten seconds to go, so only the closing can have stopped the
    // source.
    AudioDevice::Close();

    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "it plays on, silently";
}

TEST_F(AudioDeviceTest, AFadingSourceRisesFromSilenceAndFallsBackToIt) {
    AudioDriver driver("dummy");
    ASSERT_TRUE(AudioDevice::Open());
    // Made after the device opens, because it asks the mixer for its format, and destroyed before
    // the driver object closes the device.
    DeviceRecording recording;
    // A tenth of a second of 440 Hz, round and round.
    std::vector<float> tone(4410);
    // 4410 samples hold exactly 44 cycles, so the loop joins without a jump that could be taken
    // for a fade.
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] =
            0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * static_cast<double>(i) / 44100));
    AudioSource& source = AddSource();
    source.SetClip(AudioClip::Create("tone", tone, 1, 44100));
    source.SetLoop(true);
    source.SetFade(0.05f);

    recording.After(2048);
    source.Play();
    recording.After(44100 / 4);
    source.Stop();
    // The source counts as stopped at once, although its fade is still to be heard in the
    // recording that follows.
    EXPECT_FALSE(source.IsPlaying());
    const std::vector<float> heard = recording.After(44100 / 4);

    const auto peak = [&heard](size_t from, size_t to) {
        float loudest = 0;
        for (size_t i = from; i < std::min(to, heard.size()); ++i)
            loudest = std::max(loudest, std::abs(heard[i]));
        return loudest;
    };
    // Trims the near silence at both ends, so the fades can be measured from the first and last
    // audible samples.
    size_t first = 0, last = heard.size();
    while (first < heard.size() && std::abs(heard[first]) < 1e-3f)
        ++first;
    while (last > first && std::abs(heard[last - 1]) < 1e-3f)
        --last;
    ASSERT_GT(last - first, 44100u / 5) << "the tone played";
    // Samples in a millisecond at 44100 Hz, rounded down.
    const size_t ms = 44;
    // Rising over 50 ms from the first sample heard, falling over 50 ms to the last.
    EXPECT_LT(peak(first, first + 5 * ms), 0.1f);
    // Halfway through a linear fade the level would be 0.25; the bound leaves room for other
    // curves and for where the peaks fall.
    EXPECT_GT(peak(first + 25 * ms, first + 30 * ms), 0.15f);
    EXPECT_NEAR(peak(first + 60 * ms, first + 100 * ms), 0.5f, 0.02f);
    EXPECT_LT(peak(last - 5 * ms, last), 0.1f);
    EXPECT_GT(peak(last - 30 * ms, last - 25 * ms), 0.15f);
}

}  // namespace
