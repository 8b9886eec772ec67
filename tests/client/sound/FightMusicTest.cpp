/*
 * Exercises the battle music on nodes of the test scene: which clip a camp gets, when it starts,
 * how it loops and how it fades. Most checks step the loop by whole frames at 60 a second and read
 * the state of the AudioSource beside the FightMusic component. The loop's seam is checked on
 * recorded device output instead, in real time. A battle's music is added first, then told its
 * camp, and starts once a frame has run.
 */
#include "client/sound/FightMusic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "tests/engine/audio/DeviceRecording.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// The samples are zeros, since these tests tell clips apart by name. The default of 0.01 s at 8000
// Hz makes 80 mono samples.
std::shared_ptr<const AudioClip> Clip(std::string name, double seconds = 0.01) {
    return AudioClip::Create(std::move(name),
                             std::vector<float>(static_cast<size_t>(seconds * 8000)), 1, 8000);
}

// Battle music on a node of the test scene, heard through the silent output.
class FightMusicTest : public EngineFixture {
protected:
    FightMusicTest() { engine::AudioDevice::Close(); }

    FightMusic& AddMusic(std::vector<LevelMusic> levelMusic) {
        return FightMusic::AddTo(TestScene().AddRoot("Battle"), std::move(levelMusic));
    }
    static AudioSource& Source(const FightMusic& music) {
        return *music.GetComponent<AudioSource>();
    }
    // Seconds become frames at 60 a second, so 0.25 s is 15 frames. Rounding keeps a product that
    // lands just below a whole number from losing a frame.
    void RunSeconds(double seconds) {
        Loop().RunFrames(static_cast<int>(std::lround(seconds * 60)));
    }
    // The clips that battles of the camp pick, over many battles.
    std::set<std::string> Picked(const std::vector<LevelMusic>& levelMusic, Camp camp) {
        std::set<std::string> picked;
        // The pick is random, so one battle proves little. With three equally likely clips, the
        // chance that 100 battles miss a given one is (2/3)^100, far below one in a million
        // billion.
        for (int battle = 0; battle < 100; ++battle) {
            FightMusic& music = AddMusic(levelMusic);
            music.SetCamp(camp);
            Loop().RunFrame();
            // A source that is not playing adds no name, so a camp without music ends with an
            // empty set.
            if (Source(music).IsPlaying()) picked.insert(Source(music).Clip()->Name());
            engine::Node::Destroy(music.GetNode());
        }
        return picked;
    }
};

TEST_F(FightMusicTest, PlaysTheMusicOfTheMapsCamp) {
    struct Case {
        const char* what;
        std::vector<LevelMusic> levelMusic;
        Camp camp;
        std::set<std::string> heard;
    };
    const std::vector<Case> cases{
        {"its camp's music",
         {{Camp::Forest, {Clip("pines"), Clip("brook")}}, {Camp::Boneyard, {Clip("bones")}}},
         Camp::Forest,
         {"pines", "brook"}},
        {"the first entry of the camp",
         {{Camp::Arena, {Clip("drums")}}, {Camp::Arena, {Clip("horns")}}},
         Camp::Arena,
         {"drums"}},
        {"an empty list means all the music",
         {{Camp::Forest, {Clip("pines")}},
          {Camp::Boneyard, {}},
          {Camp::Arena, {Clip("drums"), Clip("horns")}}},
         Camp::Boneyard,
         {"pines", "drums", "horns"}},
        {"no entry for the camp means silence",
         {{Camp::Forest, {Clip("pines")}}},
         Camp::Northerners,
         {}},
        {"no music anywhere means silence", {{Camp::Forest, {}}}, Camp::Forest, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picked(c.levelMusic, c.camp), c.heard) << c.what;
}

TEST_F(FightMusicTest, WaitsForTheCampThenLoopsItsClip) {
    FightMusic& music = AddMusic({{Camp::Forest, {Clip("pines", 0.2), Clip("brook", 0.3)}}});
    EXPECT_EQ(Source(music).OutputGroup()->Name(), "Music");
    RunSeconds(0.5);
    EXPECT_FALSE(Source(music).IsPlaying());

    music.SetCamp(Camp::Forest);
    Loop().RunFrame();
    const std::string playing = Source(music).Clip()->Name();
    // 180 frames are 3 s, which is 15 laps of the 0.2 s clip or 10 of the 0.3 s one. A fresh pick
    // on any lap would soon show up as a changed name.
    for (int frame = 0; frame < 180; ++frame) {
        Loop().RunFrame();
        ASSERT_TRUE(Source(music).IsPlaying()) << "frame " << frame;
        ASSERT_EQ(Source(music).Clip()->Name(), playing) << "frame " << frame;
    }
}

TEST_F(FightMusicTest, LoopsOnTheDeviceWithoutAGap) {
    AudioDriver driver("dummy");
    ASSERT_TRUE(engine::AudioDevice::Open());
    DeviceRecording recording;
    // A quarter of a second of 440 Hz at half scale, heard round four times.
    std::vector<float> tone(11025);
    // 11025 samples at 44100 Hz hold exactly 110 cycles of 440 Hz, so the tone's end runs smoothly
    // into its start and a dip at the seam can only come from playback.
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] =
            0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * static_cast<double>(i) / 44100));
    FightMusic& music = AddMusic({{Camp::Arena, {AudioClip::Create("drums", tone, 1, 44100)}}});
    music.SetCamp(Camp::Arena);
    // The frames run in real time, as the device plays.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1100);
    while (std::chrono::steady_clock::now() < until) {
        Loop().RunFrame();
        SDL_Delay(16);
    }
    const std::vector<float> heard = recording.After(0);

    size_t first = 0;
    // Skips the silence recorded before the music starts. If nothing was heard, first reaches the
    // end and the length check below fails.
    while (first < heard.size() && std::abs(heard[first]) < 1e-3f)
        ++first;
    // Past the fade in, every millisecond's stretch holds the tone at its full height.
    const size_t ms = 44;
    const size_t from = first + 50 * ms;
    // Four laps are 44100 samples, but the scan below covers three, which leaves a lap to spare at
    // the end of the recording.
    ASSERT_GT(heard.size(), from + 4 * tone.size()) << "less than four laps were heard";
    // A cycle is about 100 samples, so |sin| peaks every 50. Even a 44-sample window centred on a
    // zero crossing reaches about 0.49 at its edges, well over the 0.4 asked for.
    for (size_t at = from; at + ms <= from + 3 * tone.size(); at += ms) {
        float peak = 0;
        for (size_t i = at; i < at + ms; ++i)
            peak = std::max(peak, std::abs(heard[i]));
        ASSERT_GT(peak, 0.4f) << "a gap " << (at - first) / ms << " ms in";
    }
}

TEST_F(FightMusicTest, FadeOutLowersTheVolumeToSilenceOverASecond) {
    FightMusic& music = AddMusic({{Camp::Forest, {Clip("pines", 0.2)}}});
    music.SetCamp(Camp::Forest);
    Loop().RunFrame();
    Source(music).SetVolume(0.3f);

    music.FadeOut();
    // The fade starts from full volume, whatever the source was set to before: the 0.3 is
    // overwritten at once.
    EXPECT_EQ(Source(music).Volume(), 1);
    RunSeconds(0.25);
    // The fall is linear over 60 frames: 15 frames leave 0.75 and 45 leave 0.25. The tolerance of
    // 0.02 is a little more than one frame's step of 1/60.
    EXPECT_NEAR(Source(music).Volume(), 0.75f, 0.02f);
    RunSeconds(0.5);
    EXPECT_NEAR(Source(music).Volume(), 0.25f, 0.02f);
    RunSeconds(0.3);
    EXPECT_EQ(Source(music).Volume(), 0);
    RunSeconds(1);
    EXPECT_EQ(Source(music).Volume(), 0);
    EXPECT_TRUE(Source(music).IsPlaying()) << "the music plays on, unheard";
}

}  // namespace
