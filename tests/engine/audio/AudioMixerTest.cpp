/*
 * Follows a volume from a named parameter to its group: AddGroup may tie a parameter name to the
 * group, SetFloat finds the group by that name and sets its decibels, and Gain turns those into a
 * linear factor. An untouched group stays at 0 dB.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AudioMixer;

TEST(AudioMixerTest, ExposedParametersSetTheVolumeOfTheirGroupOnly) {
    AudioMixer mixer;
    const auto sounds = mixer.AddGroup("Sounds", "SoundsVolume");
    const auto music = mixer.AddGroup("Music", "MusicVolume");
    const auto master = mixer.AddGroup("Master");
    int musicChanges = 0;
    const auto subscription = music->VolumeChanged.Subscribe([&] { ++musicChanges; });

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -79));

    EXPECT_EQ(music->Volume(), -79);
    EXPECT_EQ(sounds->Volume(), 0);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -79);
    EXPECT_EQ(mixer.GetFloat("SoundsVolume"), 0);
    EXPECT_EQ(musicChanges, 1);
    EXPECT_EQ(mixer.FindGroup("Music"), music);
    EXPECT_EQ(mixer.FindGroup("Master"), master);
}

TEST(AudioMixerTest, UnknownParametersAndGroupsAreNotFound) {
    AudioMixer mixer;
    mixer.AddGroup("Master");

    // This group was added without a parameter, and its own name does not stand in for one.
    EXPECT_FALSE(mixer.SetFloat("Master", -10));
    EXPECT_EQ(mixer.GetFloat("Master"), std::nullopt);
    EXPECT_EQ(mixer.FindGroup("Voices"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Master")->Volume(), 0);
}

TEST(AudioMixerTest, GroupGainFollowsTheDecibels) {
    struct Case {
        float decibels;
        float gain;
    };
    AudioMixer mixer;
    const auto group = mixer.AddGroup("Sounds", "SoundsVolume");
    // The gain is 10^(dB / 20), so -20 dB gives 0.1.
    for (const Case& c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2},
                          Case{-79, 1.122e-4f}}) {
        mixer.SetFloat("SoundsVolume", c.decibels);
        // The tolerance is relative, because a fixed one could accept 0 for the tiny gain at -79
        // dB.
        EXPECT_NEAR(group->Gain(), c.gain, c.gain * 1e-3f) << c.decibels << " dB";
    }
}

}  // namespace
