#include "engine/audio/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using engine::Loudness;

constexpr int Rate = 48000;

// A sine of `hertz` at `amplitude`, `seconds` long, appended to samples.
void AddTone(std::vector<float>& samples, double hertz, double amplitude, double seconds) {
    const auto count = static_cast<size_t>(seconds * Rate);
    for (size_t i = 0; i < count; ++i) {
        samples.push_back(static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / Rate)));
    }
}

std::vector<float> Tone(double hertz, double amplitude, double seconds) {
    std::vector<float> samples;
    AddTone(samples, hertz, amplitude, seconds);
    return samples;
}

TEST(LoudnessTest, ReadsASineAsTheMetersDo) {
    // A full-scale 997 Hz sine on one channel reads -3.01 LUFS; the K-weighting lifts 4 kHz by
    // 3.3 dB and takes 30 Hz down by 9 dB.
    struct Case {
        double hertz;
        double amplitude;
        double lufs;
        double tolerance;
    };
    for (const Case& c : {Case{997, 1, -3.01, 0.05}, Case{997, 0.1, -23.01, 0.05},
                          Case{4000, 0.1, -23.01 + 3.28, 0.1}, Case{30, 0.1, -23.01 - 9.0, 0.2}}) {
        const auto samples = Tone(c.hertz, c.amplitude, 5);
        EXPECT_NEAR(Loudness::Integrated(samples, Rate, false), c.lufs, c.tolerance) << c.hertz;
        EXPECT_NEAR(Loudness::Integrated(samples, Rate, true), c.lufs, c.tolerance) << c.hertz;
        EXPECT_NEAR(Loudness::Loudest(samples, Rate, Loudness::ShortTerm), c.lufs, c.tolerance)
            << c.hertz;
    }
}

TEST(LoudnessTest, GatesOutSilenceAndQuietPassages) {
    // Silence and a passage 30 dB down are left out of the integrated loudness, but for the
    // blocks that straddle the change; a passage 6 dB down is not.
    std::vector<float> withSilence = Tone(997, 0.1, 4);
    withSilence.resize(withSilence.size() * 3);
    EXPECT_NEAR(Loudness::Integrated(withSilence, Rate, false), -23.01, 0.25);

    std::vector<float> withQuiet = Tone(997, 0.1, 4);
    AddTone(withQuiet, 997, 0.1 / 31.6, 8);
    EXPECT_NEAR(Loudness::Integrated(withQuiet, Rate, false), -23.01, 0.25);

    std::vector<float> withSofter = Tone(997, 0.1, 4);
    AddTone(withSofter, 997, 0.05, 4);
    EXPECT_LT(Loudness::Integrated(withSofter, Rate, false), -24);

    EXPECT_EQ(Loudness::Integrated(std::vector<float>(Rate), Rate, false),
              -std::numeric_limits<double>::infinity());
}

TEST(LoudnessTest, AShortSoundIsHeardOverItsWindow) {
    // 100 ms of tone in a 400 ms window reads 6 dB under the tone held; over 3 s, 14.8 dB.
    const auto burst = Tone(997, 0.1, 0.1);
    EXPECT_NEAR(Loudness::Loudest(burst, Rate, Loudness::Momentary), -23.01 - 6.02, 0.2);
    EXPECT_NEAR(Loudness::Loudest(burst, Rate, Loudness::ShortTerm), -23.01 - 14.77, 0.2);
    EXPECT_NEAR(Loudness::Integrated(burst, Rate, false), -23.01 - 6.02, 0.2);
}

TEST(LoudnessTest, AbovePassesWhatAPhoneSpeakerPlays) {
    const auto bass = Tone(100, 0.1, 3);
    const auto voice = Tone(1500, 0.1, 3);
    EXPECT_LT(Loudness::Integrated(bass, Rate, true, 400),
              Loudness::Integrated(bass, Rate, true) - 20);
    EXPECT_NEAR(Loudness::Integrated(voice, Rate, true, 400),
                Loudness::Integrated(voice, Rate, true), 0.3);
}

}  // namespace
