/*
 * Checks how battle music picks its clips by camp, keeps playing and fades out. The fixture puts
 * FightMusic on a node of the test scene and runs the engine loop frame by frame, watching the
 * node's AudioSource. No clip plays until SetCamp is called, and from then on a new one starts
 * when the last ends, even after a fade.
 */
#include "client/sound/FightMusic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Makes a silent clip at 8000 samples a second. The default of 0.01 seconds is 80 samples, which
// is shorter than a frame of about 0.017 seconds.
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
    // Relies on AddTo having given the node an audio source; the result is not checked for null.
    static AudioSource& Source(const FightMusic& music) {
        return *music.GetComponent<AudioSource>();
    }
    void RunSeconds(double seconds) {
        // The loop is taken to run 60 frames a second, so 0.25 seconds is 15 frames. Rounding
        // keeps a product just below a whole number from losing a frame.
        Loop().RunFrames(static_cast<int>(std::lround(seconds * 60)));
    }
    // The clips heard over many frames; the test clips are shorter than a frame, so every
    // frame starts a new one.
    std::set<std::string> Heard(const FightMusic& music) {
        std::set<std::string> heard;
        // With 200 frames, each clip of a short list has many chances to be heard, and one that
        // should not play shows up as an extra name.
        for (int frame = 0; frame < 200; ++frame) {
            Loop().RunFrame();
            // The clip is read only while the source plays, because in the silent cases there may
            // be none to name.
            if (Source(music).IsPlaying()) heard.insert(Source(music).Clip()->Name());
        }
        return heard;
    }
};

TEST_F(FightMusicTest, PlaysTheMusicOfTheMapsCamp) {
    struct Case {
        const char* what;
        std::vector<LevelMusic> levelMusic;
        Camp camp;
        std::set<std::string> heard;
    };
    // An empty list and a missing entry mean opposite things: a camp with an empty list gets the
    // clips of all camps, while a camp with no entry gets silence. If a camp is listed twice, only
    // its first entry counts.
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
    for (const Case& c : cases) {
        FightMusic& music = AddMusic(c.levelMusic);
        music.SetCamp(c.camp);
        EXPECT_EQ(Heard(music), c.heard) << c.what;
        // Removes this case's music from the scene so that it does not play on beside the next
        // one.
        engine::Node::Destroy(music.GetNode());
    }
}

TEST_F(FightMusicTest, WaitsForTheCampThenStartsANewClipWheneverOneEnds) {
    FightMusic& music = AddMusic({{Camp::Forest, {Clip("pines", 0.2), Clip("brook", 0.3)}}});
    EXPECT_EQ(Source(music).OutputGroup()->Name(), "Music");
    // Half a second without a camp: the music must not start by itself, although clips are there.
    RunSeconds(0.5);
    EXPECT_FALSE(Source(music).IsPlaying());

    music.SetCamp(Camp::Forest);
    // 180 frames are three seconds, while the clips last 0.2 and 0.3 seconds, so several must end
    // and be replaced. A single frame without sound fails the test.
    for (int frame = 0; frame < 180; ++frame) {
        Loop().RunFrame();
        ASSERT_TRUE(Source(music).IsPlaying()) << "frame " << frame;
    }
}

TEST_F(FightMusicTest, FadeOutLowersTheVolumeToSilenceOverASecond) {
    FightMusic& music = AddMusic({{Camp::Forest, {Clip("pines", 0.2)}}});
    music.SetCamp(Camp::Forest);
    Loop().RunFrame();
    // A volume other than full shows that the fade does not start from the current value: FadeOut
    // sets it to 1 first.
    Source(music).SetVolume(0.3f);

    music.FadeOut();
    EXPECT_EQ(Source(music).Volume(), 1);
    RunSeconds(0.25);
    // The volume falls evenly by 1 a second, so 0.25 seconds leave 0.75 and 0.75 seconds leave
    // 0.25. One frame changes it by about 0.017, which the tolerance of 0.02 allows for.
    EXPECT_NEAR(Source(music).Volume(), 0.75f, 0.02f);
    RunSeconds(0.5);
    EXPECT_NEAR(Source(music).Volume(), 0.25f, 0.02f);
    RunSeconds(0.3);
    // After 1.05 seconds in all, the volume is exactly zero, and a further second must neither
    // take it below zero nor bring it back.
    EXPECT_EQ(Source(music).Volume(), 0);
    RunSeconds(1);
    EXPECT_EQ(Source(music).Volume(), 0);
    EXPECT_TRUE(Source(music).IsPlaying()) << "the music plays on, unheard";
}

}  // namespace
