/*
 * Checks that a clip keeps the samples, channel count and rate it was given, whether made in
 * memory or read from a file, and how bad input is refused: Create throws, while Load logs and
 * returns null. WAV input is assembled byte by byte and written to a temporary directory, so
 * single samples can be compared with known values. The Ogg file is found through a macro, and its
 * decoded tone is judged by length and peaks.
 */
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::AudioClip;

// Writes the lowest byte first and drops what lies above the given width: 0x0102 in two bytes
// becomes 02 01.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV file of the given interleaved samples.
std::string Wav(const std::vector<int16_t>& samples, int channels, int frequency) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8
    // for the data header, then the samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    // Format 1 is plain PCM.
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<uint32_t>(channels), 2);
    PutLittleEndian(out, static_cast<uint32_t>(frequency), 4);
    // Bytes per second, then bytes per frame: stereo at 11025 Hz gives 44100 and 4.
    PutLittleEndian(out, static_cast<uint32_t>(frequency * channels * 2), 4);
    PutLittleEndian(out, static_cast<uint32_t>(channels * 2), 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (const int16_t sample : samples)
        PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return out;
}

TEST(AudioClipTest, IsMadeFromFloatOrIntegerSamplesAtTheirOwnRate) {
    // 44100 samples over two channels are 22050 frames, half a second at this rate.
    const auto floats = AudioClip::Create("hum", std::vector<float>(2 * 22050, 0.25f), 2, 44100);
    EXPECT_EQ(floats->Name(), "hum");
    EXPECT_EQ(floats->Channels(), 2);
    EXPECT_EQ(floats->Frequency(), 44100);
    EXPECT_EQ(floats->Frames(), 22050u);
    EXPECT_FLOAT_EQ(floats->Length(), 0.5f);

    const std::vector<int16_t> integers{-32768, 0, 16384, 32767};
    const auto clip = AudioClip::Create("click", integers, 1, 8000);
    // Integers are divided by 32768, so the lowest value gives exactly -1 and the highest stays
    // just short of 1.
    EXPECT_THAT(clip->Samples(), testing::ElementsAre(-1.0f, 0.0f, 0.5f, 32767.0f / 32768.0f));
    EXPECT_FLOAT_EQ(clip->Length(), 4.0f / 8000.0f);
}

TEST(AudioClipTest, RejectsSamplesThatAreNotWholeMonoOrStereoFrames) {
    struct Case {
        size_t samples;
        int channels;
        int frequency;
    };
    // In turn: no channels, too many channels, no rate, half a stereo frame left over, and no
    // samples at all.
    for (const Case& c : {Case{4, 0, 44100}, Case{6, 3, 44100}, Case{4, 1, 0}, Case{3, 2, 44100},
                          Case{0, 1, 44100}}) {
        EXPECT_THROW(
            AudioClip::Create("bad", std::vector<float>(c.samples), c.channels, c.frequency),
            std::invalid_argument)
            << c.samples << " samples, " << c.channels << " channels at " << c.frequency;
    }
}

TEST(AudioClipTest, LoadsAWavFileInItsOwnLayout) {
    TemporaryDirectory directory;
    std::vector<int16_t> samples;
    // The left channel climbs by 16 a frame while the right falls, so swapped channels or a
    // shifted frame would show. The last value, 17616, still fits 16 bits.
    for (int i = 0; i < 1102; ++i) {
        samples.push_back(static_cast<int16_t>(i * 16));
        samples.push_back(static_cast<int16_t>(-i * 16));
    }
    TemporaryDirectory::WriteBytes(directory.Path() / "step.wav", Wav(samples, 2, 11025));

    const auto clip = AudioClip::Load(directory.Path() / "step.wav");

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "step");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 11025);
    ASSERT_EQ(clip->Frames(), 1102u);
    // Frame 100 starts at sample 200 and holds 1600 on the left.
    EXPECT_FLOAT_EQ(clip->Samples()[2 * 100], 1600.0f / 32768.0f);
    EXPECT_FLOAT_EQ(clip->Samples()[2 * 100 + 1], -1600.0f / 32768.0f);
}

TEST(AudioClipTest, LoadsAnOggVorbisFile) {
    // A quarter of a second of a 440 Hz tone at half amplitude, mono at 22050 Hz.
    const auto clip = AudioClip::Load(std::filesystem::path(VESTRIK_TONE_OGG));

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Frames(), 22050u / 4);
    const auto [low, high] = std::minmax_element(clip->Samples().begin(), clip->Samples().end());
    // Vorbis is lossy, so the peaks are only near the tone's amplitude.
    EXPECT_NEAR(*high, 0.5f, 0.05f);
    EXPECT_NEAR(*low, -0.5f, 0.05f);
}

TEST(AudioClipTest, ReportsAFileThatIsNoSound) {
    TemporaryDirectory directory;
    TemporaryDirectory::WriteBytes(directory.Path() / "notes.wav", "not a sound at all");
    engine::LogCapture log;

    EXPECT_EQ(AudioClip::Load(directory.Path() / "notes.wav"), nullptr);
    EXPECT_EQ(AudioClip::Load(directory.Path() / "missing.ogg"), nullptr);

    // One line for the undecodable file and one for the missing file.
    EXPECT_EQ(log.Count("Cannot load the sound "), 2);
}

}  // namespace
