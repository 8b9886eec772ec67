/*
 * Checks the playing state and position of a source with no audio device open, so that time
 * advances only when RunSeconds runs frames of the test loop. Most tests set the half-second clip,
 * play it, run some time and read IsPlaying and Time. They look at 0.45 s and 0.55 s, a few frames
 * either side of the end, so the exact frame on which a clip ends does not matter.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A source on a node of the test scene, heard through the silent output that keeps time, and
// a half-second clip for it.
class AudioSourceTest : public EngineFixture {
protected:
    // The device belongs to the whole process rather than to a fixture, and an open one would play
    // in real time, out of step with the frames.
    AudioSourceTest() { engine::AudioDevice::Close(); }

    void RunSeconds(double seconds) {
        // Rounds because a product a hair below a whole number would otherwise lose a frame; 0.25
        // s is 15 frames.
        Loop().RunFrames(static_cast<int>(std::lround(seconds * 60)));
    }

    AudioSource& source = TestScene().AddRoot("Speaker").AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> clip =
        AudioClip::Create("half", std::vector<float>(4000), 1, 8000);
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenRewinds) {
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());

    RunSeconds(0.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3f);

    RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    source.Play();
    RunSeconds(0.45);
    EXPECT_TRUE(source.IsPlaying()) << "a second Play starts from the beginning again";
}

TEST_F(AudioSourceTest, PauseKeepsThePositionForTheNextPlay) {
    source.SetClip(clip);
    source.Play();
    RunSeconds(0.2);

    source.Pause();
    // Twice the clip's length passes while paused, and the position must not move.
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, 1e-3f);

    source.Play();
    RunSeconds(0.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.45f, 1e-3f);
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying()) << "the paused part is not played twice";
}

TEST_F(AudioSourceTest, StopAndANewClipGoBackToTheStart) {
    source.SetClip(clip);
    source.Play();
    RunSeconds(0.2);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    source.Play();
    RunSeconds(0.2);
    // A new clip stops the source even in mid-play, and the old position is not carried over.
    source.SetClip(AudioClip::Create("other", std::vector<float>(8000), 1, 8000));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioSourceTest, PlayingAgainWhilePlayingCarriesOn) {
    source.SetClip(clip);
    source.Play();
    RunSeconds(0.3);
    // Must not restart: from 0.3 s another 0.25 s passes the end, whereas a restarted clip would
    // still be playing at 0.25 s.
    source.Play();
    EXPECT_NEAR(source.Time(), 0.3f, 1e-3f);
    RunSeconds(0.25);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysOnUntilItIsTurnedOffThenEndsWithTheClip) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    // Two full rounds of 0.5 s and 0.1 s of the third.
    RunSeconds(1.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3f);

    // The round under way is finished from where it stands: 0.1 + 0.35 = 0.45 s still plays, and
    // 0.1 s more ends it.
    source.SetLoop(false);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3f);
    RunSeconds(0.35);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayingPosition) {
    source.SetClip(clip);
    // A position set before Play is where playing starts, so 0.15 s later it is at 0.45 s.
    source.SetTime(0.3f);
    source.Play();
    RunSeconds(0.15);
    EXPECT_NEAR(source.Time(), 0.45f, 1e-3f);

    source.SetTime(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.35);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AClipKnownOnlyByNamePlaysSilentlyUntilStopped) {
    // Only a name is given, so there is no length at which to end.
    source.SetClip("pop");
    source.Play();
    RunSeconds(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // Replacing the name with a real clip also stops the source, and the next Play ends by the
    // clip's length.
    source.SetClip(clip);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    RunSeconds(0.55);
    EXPECT_FALSE(source.IsPlaying()) << "a clip with its sound ends with it";
}

TEST_F(AudioSourceTest, DisablingTheSourceOrItsNodeStopsIt) {
    source.SetClip(clip);
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());

    source.SetEnabled(true);
    source.Play();
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
