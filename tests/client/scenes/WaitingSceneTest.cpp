/*
 * Follows the waiting scene from its opening to the battle loading that replaces it, covering its
 * countdown, cancel button and music. A game id set in the user database moves the scene on,
 * whether it is set before the scene opens or while it waits. Music rendering and the server run
 * on other threads, so those tests pump frames in real time until a condition holds, while
 * countdown checks run a fixed number of frames. Time scale, connection and loaded scenes are
 * shared between tests, so each has to be put back.
 */
#include "client/scenes/WaitingScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/assets/ResourceNames.h"
#include "client/data/DataBase.h"
#include "client/net/ClientConfigurator.h"
#include "client/net/LPClient.h"
#include "client/scenes/GameLoadingScreen.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MessageScreen.h"
#include "client/sound/SoundLibrary.h"
#include "engine/core/Time.h"
#include "tests/client/net/FakeGameServer.h"
#include "tests/client/ui/DialogFixture.h"
#include "tests/support/RealTimeFrames.h"

namespace {

using namespace std::chrono_literals;

// Makes a silent clip, since a vector of floats starts at zero: one second gives 8000 samples at a
// rate of 8000.
std::shared_ptr<const engine::AudioClip> Clip(std::string name, double seconds) {
    return engine::AudioClip::Create(
        std::move(name), std::vector<float>(static_cast<size_t>(seconds * 8000)), 1, 8000);
}

bool Loaded(const char* scene) {
    return engine::SceneManager::GetSceneByName(scene) != nullptr;
}

// Several scenes of the same name can be loaded at once, which a lookup by name would not reveal,
// so every loaded scene is compared and each match adds one.
size_t BattleLoadings() {
    size_t count = 0;
    for (size_t i = 0; i < engine::SceneManager::SceneCount(); ++i)
        count += engine::SceneManager::GetSceneAt(i)->Name() == GameLoadingScreen::SceneName;
    return count;
}

// The lobby's part, which starts the battle loading as soon as it learns of the game.
class Lobby : public engine::Component {};

// The waiting scene as the looking-for-game notification opens it, with the scenes of the
// battle loading that follows, a waiting music and an opponent-found sound.
class WaitingSceneTest : public DialogFixture {
protected:
    // Scenes are registered before anything loads them. The sound member can be used here although
    // it is declared last, because member initializers run before the constructor's body.
    WaitingSceneTest() {
        engine::SceneManager::Register(LoadingScene::SceneName, LoadingScene::Build);
        engine::SceneManager::Register(GameLoadingScreen::SceneName, GameLoadingScreen::Build);
        engine::SceneManager::Register(WaitingScene::SceneName, WaitingScene::Build);
        MessageScreen::Register();
        SoundController::Create({{SoundKey::OpponentFound, {opponentFound}}},
                                GameAudioMixer::Create());
    }
    // Runs even when a failed ASSERT ended the test early, so a time scale left at 0 or 0.25 does
    // not slow the next test. The last frame lets the engine run once more after the disconnect.
    ~WaitingSceneTest() override {
        engine::Time::SetTimeScale(1);
        LPClient::Disconnect();
        Loop().RunFrame();
    }

    // Opens the scene and runs the frames of its load.
    void Open(int estimate) {
        WaitingScene::Show(estimate);
        Loop().RunFrames(2);
        ASSERT_NE(Screen(), nullptr);
    }

    static WaitingScene* Screen() { return engine::SceneManager::FindObjectOfType<WaitingScene>(); }

    // A part of the scene's layout, shown or not.
    static engine::Node& Part(std::string_view name) {
        engine::Scene& scene = *engine::SceneManager::GetSceneByName(WaitingScene::SceneName);
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            if (engine::Node* found = scene.Root(i)->FindInChildren(name)) return *found;
        }
        throw std::out_of_range(std::string(name));
    }

    static std::string Countdown() {
        return Part("Estimate").FindChild("Text")->GetComponent<engine::Text>()->GetText();
    }
    static std::string CountdownOf(const char* time) {
        return Locale::Format(Locale::Estimate_Time(), {std::string(time)});
    }

    // Looks the source up afresh on each call, so it needs the waiting scene to be open.
    static engine::AudioSource& Music() {
        return *Screen()->GetNode().GetComponent<engine::AudioSource>();
    }

    // The controller can hold several sources, so each is checked. Clips are compared by pointer,
    // which works because the fixture handed over this very clip.
    bool OpponentFoundPlays() const {
        for (auto* source :
             SoundController::Instance().GetNode().GetComponents<engine::AudioSource>()) {
            if (source->Clip() == opponentFound && source->IsPlaying()) return true;
        }
        return false;
    }

    // Runs frames a little apart in real time until the condition holds, for 30 seconds at most.
    bool RunUntil(const std::function<bool()>& done) {
        return RealTimeFrames::RunUntil(Loop(), done, 30s);
    }

    // Runs frames until the music the scene asked for has surely been rendered: its job started
    // no later than the one here, and is given twice as long.
    void RunWhileTheMusicRenders() {
        const auto start = std::chrono::steady_clock::now();
        auto music = SoundLibrary::RenderMusic(ResourceNames::WaitingMusic);
        ASSERT_TRUE(RunUntil([&] { return !music.keepWaiting(); }));
        const auto rendered = std::chrono::steady_clock::now();
        // If the render here took two seconds, frames run for two more, leaving the scene's own
        // job time to finish and deliver its clip.
        const auto end = rendered + (rendered - start);
        RunUntil([&] { return std::chrono::steady_clock::now() > end; });
    }

    // The music and the sound are checked first, as they have to change as soon as the game is
    // known. The scene changes take longer: the battle loading appears, then the waiting scene
    // goes, with the loading screen still up.
    void ExpectTheBattleLoadingFollows() {
        EXPECT_FALSE(Music().IsPlaying());
        EXPECT_TRUE(OpponentFoundPlays());
        ASSERT_TRUE(RunUntil([] { return Loaded(GameLoadingScreen::SceneName); }));
        ASSERT_TRUE(RunUntil([] { return !Loaded(WaitingScene::SceneName); }));
        EXPECT_TRUE(Loaded(LoadingScene::SceneName));
        // No server joins the game here, so the loading screen would stay up for the next test.
        LoadingScene::Hide();
    }

    std::shared_ptr<const engine::AudioClip> opponentFound = Clip("opponent found", 1);
};

// An estimate of 65 is shown as 66 seconds, 01:06, and 3599 as 60:00, since minutes do not roll
// over into hours. An estimate of 1 starts at 00:02 but is gone after a second and a half, so the
// added second is not waited out.
TEST_F(WaitingSceneTest, TheCountdownShowsTheEstimatePlusOneSecondInMinutesAndSeconds) {
    struct Case {
        int estimate;
        const char* first;
        // After one and a half seconds.
        const char* later;
    };
    for (const Case& c : {Case{65, "01:06", "01:05"}, Case{30, "00:31", "00:30"},
                          Case{1, "00:02", nullptr}, Case{3599, "60:00", "59:59"}}) {
        SCOPED_TRACE(c.estimate);
        Open(c.estimate);
        EXPECT_EQ(Countdown(), CountdownOf(c.first));
        EXPECT_TRUE(Part("Estimate").ActiveSelf());
        EXPECT_TRUE(Part("Cancel").ActiveSelf());

        // Real time counts: a slowed game does not slow the countdown.
        engine::Time::SetTimeScale(0.25f);
        // 90 frames are 1.5 seconds at 60 a second. Counted in slowed time they would be 0.375
        // seconds, too little for the countdown to move on.
        Loop().RunFrames(90);
        engine::Time::SetTimeScale(1);
        if (c.later) {
            EXPECT_EQ(Countdown(), CountdownOf(c.later));
        } else {
            EXPECT_FALSE(Part("Estimate").ActiveSelf()) << "run out";
            EXPECT_FALSE(Part("Cancel").ActiveSelf()) << "run out";
        }
    }
}

// Zero and negative estimates both mean that none is known; the music still has to start.
TEST_F(WaitingSceneTest, NoEstimateShowsNeitherTheCountdownNorTheCancelButton) {
    for (int estimate : {0, -5}) {
        SCOPED_TRACE(estimate);
        Open(estimate);
        Loop().RunFrame();
        EXPECT_FALSE(Part("Estimate").ActiveSelf());
        EXPECT_FALSE(Part("Cancel").ActiveSelf());
        EXPECT_TRUE(RunUntil([] { return Music().IsPlaying(); }));
    }
}

TEST_F(WaitingSceneTest, CancelSendsOneRequestAndTheButtonTakesNoMorePresses) {
    FakeGameServer server;
    // The address has to be stored before Connect, which is given the configurator that reads it.
    storage.settings->Set(ClientConfigurator::ServerUrlKey, server.BaseUrl());
    LPClient::Connect(ClientConfigurator::Instance());
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("/packet").empty(); }));
    // Long enough to outlast the real-time waits below, frame after frame.
    Open(3600);
    ASSERT_TRUE(RunUntil(AllPicturesLoaded));
    Loop().RunFrames(2);

    Click(Part("Cancel"));
    // Checked before another frame runs: the button is off as soon as it has been pressed, not
    // when the server replies.
    EXPECT_FALSE(Part("Cancel").GetComponent<engine::Button>()->Interactable());
    ASSERT_TRUE(RunUntil([&] { return !server.Received().empty(); }));
    Click(Part("Cancel"));
    Click(Part("Cancel"));
    const size_t polls = server.Requests("/packet").size();
    // Three more polls give a second request time to reach the server, so finding just one
    // afterwards means that the extra presses sent nothing.
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/packet").size() >= polls + 3; }));

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].request, "RequestCancelFindGame");
    EXPECT_TRUE(Loaded(WaitingScene::SceneName)) << "the server's answer ends the wait";
}

TEST_F(WaitingSceneTest, TheWaitingMusicLoopsOnTheMusicGroupUntilAnOpponentIsFound) {
    DataBase::SetUdb(std::make_unique<Udb>("player"));
    Open(30);
    ASSERT_TRUE(RunUntil([] { return Music().IsPlaying(); })) << "rendered in the background";
    EXPECT_TRUE(Music().Loop());
    ASSERT_TRUE(Music().Clip());
    EXPECT_EQ(Music().Clip()->Name(), "music/Waiting");
    EXPECT_EQ(Music().OutputGroup(),
              GameAudioMixer::Instance()->FindGroup(GameAudioMixer::MusicGroup));
    // Half a second of frames without a game id: the scene must not move on by itself.
    Loop().RunFrames(30);
    EXPECT_FALSE(Loaded(GameLoadingScreen::SceneName));

    DataBase::Udb()->SetGameId("9b2f6c1e-0d4a-4f0e-8a55-3c7d2e1b9f60");
    Loop().RunFrame();
    // Told again while the battle loading starts: it starts once.
    DataBase::Udb()->SetGameId("9b2f6c1e-0d4a-4f0e-8a55-3c7d2e1b9f60");
    ExpectTheBattleLoadingFollows();
    EXPECT_EQ(BattleLoadings(), 1u);
}

TEST_F(WaitingSceneTest, AGameFoundAtOnceIsJoinedOnceAndItsLoadingScreenGoesWithTheBattleShown) {
    FakeGameServer server;
    storage.settings->Set(ClientConfigurator::ServerUrlKey, server.BaseUrl());
    LPClient::Connect(ClientConfigurator::Instance());
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("/packet").empty(); }));
    int battlesShown = 0;
    // The counter is captured by reference and the captures live in the stored lambda, not in the
    // coroutine's frame, so the lambda has to stay in place while its routine runs.
    GameLoadingScreen::ShowBattle() = [&]() -> engine::Routine {
        ++battlesShown;
        co_return;
    };
    DataBase::SetUdb(std::make_unique<Udb>("player"));

    // The looking-for-game notification opens the waiting screen, and the game found comes
    // before it has replaced the lobby: the lobby starts the battle loading too.
    WaitingScene::Show(0);
    DataBase::Udb()->SetGameId("9b2f6c1e-0d4a-4f0e-8a55-3c7d2e1b9f60");
    // No frame has run since the waiting scene was asked for, so two starters now compete for one
    // battle loading.
    TestScene().AddRoot("Lobby").AddComponent<Lobby>().StartRoutine(GameLoadingScreen::Show());
    size_t mostLoadings = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled at each check, since a second loading scene could come and go between the start
        // and the end of the wait.
        mostLoadings = std::max(mostLoadings, BattleLoadings());
        return !server.Received().empty();
    }));
    // The answer is pushed after the join request has arrived, so it cannot come before the client
    // is waiting for it.
    server.Push("NotificationJoinedGame", R"({"Status":0})");
    EXPECT_TRUE(RunUntil([&] {
        mostLoadings = std::max(mostLoadings, BattleLoadings());
        return battlesShown > 0 && !Loaded(GameLoadingScreen::SceneName) &&
               !Loaded(LoadingScene::SceneName);
    })) << "the loading screen stays over the battle";
    EXPECT_EQ(battlesShown, 1);
    EXPECT_EQ(mostLoadings, 1u);
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].request, "RequestJoinGame");
}

TEST_F(WaitingSceneTest, ABattleLoadingTakenAwayBeforeTheBattleLetsItsLoadingScreenGo) {
    DataBase::SetUdb(std::make_unique<Udb>("player"));
    DataBase::Udb()->SetGameId("9b2f6c1e-0d4a-4f0e-8a55-3c7d2e1b9f60");
    Open(30);
    // No server answers the join: the battle loading waits under its loading screen.
    ASSERT_TRUE(RunUntil([] { return Loaded(GameLoadingScreen::SceneName); }));
    ASSERT_TRUE(RunUntil([] { return !Loaded(WaitingScene::SceneName); }));
    ASSERT_TRUE(Loaded(LoadingScene::SceneName));
    // Taking the scene away ends the wait without a battle, and the loading screen it put up must
    // not be left behind.
    engine::SceneManager::Unload(GameLoadingScreen::SceneName);
    EXPECT_TRUE(RunUntil([] { return !Loaded(LoadingScene::SceneName); }));
}

// The game id is set before the scene opens, so no change is announced later; the scene has to
// look at the present value when it starts.
TEST_F(WaitingSceneTest, AUserAlreadyInAGameGoesStraightToTheBattleLoading) {
    DataBase::SetUdb(std::make_unique<Udb>("player"));
    DataBase::Udb()->SetGameId("9b2f6c1e-0d4a-4f0e-8a55-3c7d2e1b9f60");
    Open(30);
    ExpectTheBattleLoadingFollows();
}

TEST_F(WaitingSceneTest, TheMusicRenderedAfterTheOpponentIsFoundStaysSilent) {
    DataBase::SetUdb(std::make_unique<Udb>("player"));
    DataBase::Udb()->SetGameId("9b2f6c1e-0d4a-4f0e-8a55-3c7d2e1b9f60");
    // A still game clock holds the battle loading's fade, and with it the waiting scene.
    engine::Time::SetTimeScale(0);
    Open(30);
    // This wait is measured by the steady clock, so it still ends with the game clock stopped.
    RunWhileTheMusicRenders();
    // The scene must still be there for the next check to mean anything: the music is then silent
    // by the scene's choice, not because its source is gone.
    ASSERT_TRUE(Loaded(WaitingScene::SceneName));
    EXPECT_FALSE(Music().IsPlaying());
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(RunUntil([] { return !Loaded(WaitingScene::SceneName); }));
    LoadingScene::Hide();
}

// The render job outlives the scene that asked for it, and its result must not reach the destroyed
// music source. Opening the scene again shows that the music still works afterwards.
TEST_F(WaitingSceneTest, ASceneClosedBeforeItsMusicIsRenderedGoesQuietly) {
    Open(30);
    engine::SceneManager::Unload(WaitingScene::SceneName);
    Loop().RunFrame();
    ASSERT_FALSE(Loaded(WaitingScene::SceneName));
    RunWhileTheMusicRenders();
    Open(30);
    EXPECT_TRUE(RunUntil([] { return Music().IsPlaying(); }));
}

TEST_F(WaitingSceneTest, ScreenshotOfTheWait) {
    Open(65);
    ASSERT_TRUE(RunUntil(AllPicturesLoaded));
    Loop().RunFrames(2);
    // The countdown runs on while the pictures load in real time, so the pattern accepts any time
    // from 01:06 down to 01:00.
    Screenshot("waiting", {Locale::Searching_For_Opponent(),
                           testing::MatchesRegex("Estimated waiting time: <b>01:0[0-6]</b> s"),
                           Locale::Cancel()});
}

}  // namespace
