/*
 * Exercises the sound controller: how it hands out audio sources, picks clips, delays sounds and
 * keeps the music and sound switches. Each test creates a controller from the fixture's sound list
 * and mixer, so changes to either are made before CreateController. Time moves only when frames
 * are run, which lets the tests place a check just before or after a clip ends. The switches are
 * followed through three places: the controller's getters, the stored settings and the mixer's
 * volume parameters.
 */
#include "client/sound/SoundController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "client/sound/GameAudioMixer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

std::shared_ptr<const AudioClip> Clip(std::string name, double seconds) {
    return AudioClip::Create(std::move(name),
                             std::vector<float>(static_cast<size_t>(seconds * 8000)), 1, 8000);
}

// A sound controller on the silent output, with its own settings directory and mixer.
class SoundControllerTest : public EngineFixture {
protected:
    SoundControllerTest() { engine::AudioDevice::Close(); }

    SoundController& CreateController() { return SoundController::Create(sounds, mixer); }
    void RunSeconds(double seconds) {
        Loop().RunFrames(static_cast<int>(std::lround(seconds * 60)));
    }
    // A new run of the game on the same settings files: a new mixer and a new controller.
    SoundController& Restart(SoundController& controller) {
        // The old controller goes first and a frame runs, so that the new one does not start
        // beside it.
        engine::Node::Destroy(controller.GetNode());
        Loop().RunFrame();
        storage.Restart();
        // A fresh mixer carries no volumes over, so an off switch seen after the restart must have
        // come from the settings files.
        mixer = GameAudioMixer::Create();
        return CreateController();
    }
    float Parameter(std::string_view name) const { return mixer->GetFloat(name).value(); }

    TestStorage storage;
    std::shared_ptr<engine::AudioMixer> mixer = GameAudioMixer::Create();
    // Coin has an entry with an empty list, while other keys, such as Emoji, have no entry; both
    // ways of having no clips are tested.
    std::vector<Sound> sounds{
        {SoundKey::ButtonClick, {Clip("click", 0.5)}},
        {SoundKey::GotCrown, {Clip("crown", 0.5)}},
        {SoundKey::Coin, {}},
    };
};

TEST_F(SoundControllerTest, IsTheInstanceOnAPersistentObject) {
    SoundController& controller = CreateController();

    EXPECT_EQ(&SoundController::Instance(), &controller);
    EXPECT_TRUE(controller.GetScene()->Persistent());
}

TEST_F(SoundControllerTest, OverlappingSoundsGetSourcesOfTheirOwnWhichAreThenReused) {
    SoundController& controller = CreateController();
    std::vector<AudioSource*> used;
    // Clips last 0.5 s and start at 0, 0.1 and 0.2 s, so they overlap and end at 0.5, 0.6 and 0.7
    // s. The loop leaves the time at 0.3 s.
    for (int i = 0; i < 3; ++i) {
        used.push_back(controller.Play(SoundKey::ButtonClick, 0));
        ASSERT_NE(used.back(), nullptr);
        EXPECT_TRUE(used.back()->IsPlaying());
        RunSeconds(0.1);
    }
    EXPECT_EQ(std::set<AudioSource*>(used.begin(), used.end()).size(), 3u);
    for (AudioSource* source : used)
        EXPECT_EQ(source->OutputGroup(), mixer->FindGroup(GameAudioMixer::SoundsGroup));

    // The time is now 0.55 s: past the first clip's end, short of the second's. The crown then
    // holds the first source until 1.05 s.
    RunSeconds(0.25);
    EXPECT_EQ(controller.Play(SoundKey::GotCrown, 0), used[0]) << "only the first has ended";
    // At 0.75 s the second and third sources are both free, and the earlier one is taken.
    RunSeconds(0.2);
    EXPECT_EQ(controller.Play(SoundKey::ButtonClick, 0), used[1])
        << "the first plays the crown, the other two have ended";
    // At 1.35 s each source is free again. The first one last held the crown, so reuse has to
    // replace its clip as well as start it.
    RunSeconds(0.6);
    EXPECT_EQ(controller.Play(SoundKey::ButtonClick, 0), used[0]);
    EXPECT_EQ(used[0]->Clip()->Name(), "click");
    EXPECT_TRUE(used[0]->IsPlaying());
    EXPECT_EQ(controller.GetNode().GetComponents<AudioSource>().size(), 3u);
}

TEST_F(SoundControllerTest, PicksEachOfTheKeysClipsAtRandom) {
    sounds = {{SoundKey::UnitAttack, {Clip("slash", 0.01), Clip("stab", 0.01), Clip("bash", 0.01)}},
              {SoundKey::ButtonClick, {Clip("click", 0.01)}}};
    SoundController& controller = CreateController();
    std::set<std::string> heard;
    // Two hundred draws make missing one of three equally likely clips all but impossible. A 0.01
    // s clip is shorter than a frame, so it is over before the next draw.
    for (int i = 0; i < 200; ++i) {
        heard.insert(controller.Play(SoundKey::UnitAttack, 0)->Clip()->Name());
        Loop().RunFrame();
    }
    EXPECT_EQ(heard, (std::set<std::string>{"slash", "stab", "bash"}));
}

TEST_F(SoundControllerTest, AKeyWithNoClipsPlaysNothingAndIsReportedOnce) {
    SoundController& controller = CreateController();
    engine::LogCapture log;

    EXPECT_EQ(controller.Play(SoundKey::Coin, 0), nullptr);
    EXPECT_EQ(controller.Play(SoundKey::Coin, 0), nullptr);
    // A delay makes no difference: without clips there is no source to return, now or later.
    EXPECT_EQ(controller.Play(SoundKey::Emoji, 0.5f), nullptr);
    EXPECT_EQ(controller.Play(SoundKey::Emoji, 0), nullptr);

    // Each key was asked for twice but may be logged once, under its number. The report is kept
    // per key, so the first key's does not silence the second's.
    EXPECT_EQ(log.Count("No clips for the sound key 24"), 1);
    EXPECT_EQ(log.Count("No clips for the sound key 18"), 1);
    // The clips are looked up before any source is added, or failed requests would leave idle
    // sources behind.
    EXPECT_EQ(controller.GetNode().GetComponents<AudioSource>().size(), 0u);
}

TEST_F(SoundControllerTest, ADelayedSoundPlaysAfterItsDelayOnASourceNothingElseTakes) {
    SoundController& controller = CreateController();

    AudioSource* crown = controller.Play(SoundKey::GotCrown, 1);
    ASSERT_NE(crown, nullptr);
    EXPECT_FALSE(crown->IsPlaying());
    RunSeconds(0.5);
    AudioSource* click = controller.Play(SoundKey::ButtonClick, 0);
    // The crown's source is silent but reserved. Judging a source free by IsPlaying alone would
    // give it away here and lose the crown.
    EXPECT_NE(click, crown);
    EXPECT_FALSE(crown->IsPlaying());

    // This brings the time to 0.95 s and the next step to 1.05 s, so the two checks stand on
    // either side of the 1 s delay.
    RunSeconds(0.45);
    EXPECT_FALSE(crown->IsPlaying());
    RunSeconds(0.1);
    EXPECT_TRUE(crown->IsPlaying());
    EXPECT_EQ(crown->Clip()->Name(), "crown");
}

TEST_F(SoundControllerTest, PlaysAGivenClipOnAFreeSource) {
    SoundController& controller = CreateController();
    AudioSource* first = controller.Play(SoundKey::ButtonClick, 0);
    // The click lasts 0.5 s, so its source is free by now.
    RunSeconds(0.6);

    // A null clip is ignored: it must neither fail nor start the idle source again with its old
    // click.
    controller.PlayAudioClip(nullptr);
    EXPECT_FALSE(first->IsPlaying());
    controller.PlayAudioClip(Clip("fanfare", 1));
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->Clip()->Name(), "fanfare");
}

TEST_F(SoundControllerTest, WithNothingStoredSoundAndMusicAreOnFromTheStart) {
    // Both volumes are first put at the level that stands for off, so the zeros read below prove
    // that the controller wrote them itself.
    mixer->SetFloat(GameAudioMixer::MusicVolume, -79);
    mixer->SetFloat(GameAudioMixer::SoundsVolume, -79);

    SoundController& controller = CreateController();

    EXPECT_TRUE(controller.MusicOn());
    EXPECT_TRUE(controller.SoundOn());
    EXPECT_EQ(Parameter(GameAudioMixer::MusicVolume), 0);
    EXPECT_EQ(Parameter(GameAudioMixer::SoundsVolume), 0);
}

TEST_F(SoundControllerTest, ASwitchTurnedOffStaysOffAfterARestart) {
    struct Case {
        const char* settingsKey;
        std::string_view parameter;
        std::string_view otherParameter;
        // Pointers to members let one body test both switches, with otherParameter to show that
        // each leaves the other's volume alone.
        bool (SoundController::*isOn)() const;
        void (SoundController::*setOn)(bool);
    };
    for (const Case& c :
         {Case{"Settings:Music", GameAudioMixer::MusicVolume, GameAudioMixer::SoundsVolume,
               &SoundController::MusicOn, &SoundController::SetMusicOn},
          Case{"Settings:Sound", GameAudioMixer::SoundsVolume, GameAudioMixer::MusicVolume,
               &SoundController::SoundOn, &SoundController::SetSoundOn}}) {
        SCOPED_TRACE(c.settingsKey);
        // The first pass leaves its switch stored as on. Both keys are removed so that each pass
        // starts with nothing stored.
        storage.settings->Remove("Settings:Music");
        storage.settings->Remove("Settings:Sound");
        // A pointer, not a reference, because Restart destroys this controller and the variable
        // must then follow the new one.
        SoundController* controller = &CreateController();

        (controller->*c.setOn)(false);
        EXPECT_FALSE((controller->*c.isOn)());
        EXPECT_EQ(storage.settings->Get(c.settingsKey), "0");
        EXPECT_EQ(Parameter(c.parameter), -79);
        EXPECT_EQ(Parameter(c.otherParameter), 0);

        controller = &Restart(*controller);
        EXPECT_FALSE((controller->*c.isOn)());
        EXPECT_EQ(Parameter(c.parameter), -79);
        EXPECT_EQ(Parameter(c.otherParameter), 0);

        (controller->*c.setOn)(true);
        EXPECT_TRUE((controller->*c.isOn)());
        EXPECT_EQ(storage.settings->Get(c.settingsKey), "1");
        EXPECT_EQ(Parameter(c.parameter), 0);

        // The next pass creates a controller of its own, so this one is removed first, as in
        // Restart.
        engine::Node::Destroy(controller->GetNode());
        Loop().RunFrame();
    }
}

}  // namespace
