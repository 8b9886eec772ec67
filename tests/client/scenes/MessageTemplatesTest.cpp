#include "client/scenes/MessageTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/data/DataBase.h"
#include "client/scenes/AppFlow.h"
#include "client/scenes/Dummy.h"
#include "client/scenes/MessageScreen.h"
#include "engine/core/Time.h"
#include "engine/platform/Storage.h"
#include "tests/client/ui/DialogFixture.h"

// The system messages over the lobby, with the game's application flow in charge and a stand-in
// for the main scene that a clean restart loads.
class MessageTemplatesTest : public DialogFixture {
protected:
    // The database is set so that the tests can see a restart clear it.
    MessageTemplatesTest() {
        IAppFlow::Use(&flow);
        MessageScreen::Register();
        engine::SceneManager::Register(AppFlow::MainSceneName,
                                       [](engine::Scene& scene) { scene.AddRoot("Main Marker"); });
        DataBase::SetUdb(std::make_unique<Udb>("player"));
    }
    // Uninstalls the flow while the member still exists, as the global pointer would otherwise
    // outlive it.
    ~MessageTemplatesTest() override { IAppFlow::Use(nullptr); }

    // Waits for the screen to show its message and to lay it out; the scaled time it showed.
    // The art comes later: it is drawn on workers in real time while the virtual clock runs.
    double WaitForMessage() {
        EXPECT_TRUE(Loop().RunUntil([] { return MessageScreen::Instance() != nullptr; }, 30));
        const double shown = engine::Time::TimeSinceStart();
        Loop().RunFrames(2);
        return shown;
    }

    static MessageView& View() { return *MessageScreen::Instance()->View(); }
    // Reads the first child of the content, so it depends on the message text being laid out
    // there.
    static std::string MessageText() {
        auto* content = View().ContentTransform()->GetNode().Child(0);
        return content->GetComponentInChildren<Localized>()->Text()->GetText();
    }
    static std::string Title() { return View().TitleText()->Text()->GetText(); }

    // Only the main scene is loaded, as after a clean restart.
    static bool RestartedClean() {
        return engine::SceneManager::SceneCount() == 1 &&
               engine::SceneManager::GetSceneAt(0)->Name() == AppFlow::MainSceneName;
    }

    AppFlow flow;
};

TEST_F(MessageTemplatesTest, AFatalErrorNamesTheStatusAndItsCloseButtonRestartsFromClean) {
    MessageTemplates::FatalError(NotificationStatus::ConnectionError);
    WaitForMessage();
    EXPECT_EQ(Title(), "Error");
    EXPECT_EQ(MessageText(),
              Locale::Format(Locale::Server_Error(), {std::string("ConnectionError")}));
    EXPECT_TRUE(View().CloseButton()->GetNode().ActiveSelf());
    EXPECT_FALSE(View().ButtonBar()->ActiveSelf());
    EXPECT_NE(DataBase::Udb(), nullptr);

    Click(View().CloseButton()->GetNode());
    // The database goes during the click itself, before another frame; the scenes change in the
    // frames that follow.
    EXPECT_EQ(DataBase::Udb(), nullptr);
    Loop().RunFrames(3);
    EXPECT_TRUE(RestartedClean());
    EXPECT_EQ(MessageScreen::Instance(), nullptr);
}

TEST_F(MessageTemplatesTest, ASecondFatalErrorReplacesTheFirstInTheSameMessage) {
    MessageTemplates::FatalError(NotificationStatus::ConnectionError);
    // 42 has no name among the statuses, so the message shows the number itself.
    MessageTemplates::FatalError(static_cast<NotificationStatus>(42));
    WaitForMessage();
    EXPECT_EQ(MessageText(), Locale::Format(Locale::Server_Error(), {std::string("42")}));
    // Two scenes are the one underneath and the message's own; a third would mean that the second
    // error opened another message.
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2u);

    // As the connection asks for it.
    IAppFlow::Current().ShowFatalError(NotificationStatus::GameNotFound);
    Loop().RunFrames(2);
    EXPECT_EQ(MessageText(), Locale::Format(Locale::Server_Error(), {std::string("GameNotFound")}));
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2u);
}

// The empty case comes first, while no address is stored, and expects the default page; the second
// stores an address and expects that one. Recorded addresses are cleared on each pass, so the
// comparison covers a single click.
TEST_F(MessageTemplatesTest, UpdateRequiredOpensTheStorePageAndCloses) {
    for (const char* stored : {"", "https://store.example.com/vestrik"}) {
        SCOPED_TRACE(stored);
        openedUrls.clear();
        if (*stored) engine::Storage::Settings().Set(MessageTemplates::StoreUrlKey, stored);
        MessageTemplates::UpdateRequired();
        WaitForMessage();
        EXPECT_EQ(MessageText(), Locale::Update_Required());
        EXPECT_FALSE(View().CloseButton()->GetNode().ActiveSelf());
        ASSERT_EQ(View().Buttons().size(), 1u);
        EXPECT_TRUE(Shows(View().Buttons()[0]->GetNode(), Locale::Update()));

        Click(View().Buttons()[0]->GetNode());
        EXPECT_EQ(
            openedUrls,
            (std::vector<std::string>{*stored ? std::string(stored)
                                              : std::string(MessageTemplates::DefaultStoreUrl)}));
        Loop().RunFrames(2);
        EXPECT_EQ(MessageScreen::Instance(), nullptr);
        // The update message closes without a restart, so the database is still there.
        EXPECT_NE(DataBase::Udb(), nullptr);
    }
}

// The connection starts the message on its own persistent object, through the flow.
class NetworkErrorTest : public MessageTemplatesTest, public ::testing::WithParamInterface<bool> {
protected:
    // Passes the test parameter as wasConnected. The condition reads the member through this, so a
    // test can end the wait by changing the field while the routine runs.
    engine::RoutineHandle StartNetworkError() {
        return engine::SceneManager::AddPersistentRoot("Connection")
            .AddComponent<Dummy>()
            .StartRoutine(
                IAppFlow::Current().ShowNetworkError(GetParam(), [this] { return invalid; }));
    }

    bool invalid = true;
};

TEST_P(NetworkErrorTest, ShowsUntilTheRestartTwoSecondsLaterAndEndsOnceTheConnectionIsGood) {
    const engine::RoutineHandle routine = StartNetworkError();
    // The moment the message appeared, taken before the two layout frames, is the start for
    // measuring the delay below.
    const double shown = WaitForMessage();
    EXPECT_EQ(Title(), "Error");
    EXPECT_EQ(MessageText(),
              GetParam() ? Locale::Connection_Lost() : Locale::Cannot_Connect_To_Server());
    EXPECT_FALSE(View().CloseButton()->GetNode().ActiveSelf());
    EXPECT_FALSE(View().ButtonBar()->ActiveSelf());

    ASSERT_TRUE(Loop().RunUntil([] { return DataBase::Udb() == nullptr; }, 300));
    // Time moves in whole frames, so the restart may be seen up to a frame off. The tolerance of
    // one and a half frames at 60 a second is 0.025 seconds.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - shown, MessageTemplates::NetworkErrorRestartDelay,
                1.5 / 60);
    Loop().RunFrames(3);
    EXPECT_TRUE(RestartedClean());
    EXPECT_EQ(MessageScreen::Instance(), nullptr);

    // Still bad: it waits, and hides whatever message is up once the connection is good.
    MessageScreen::Auto(MessageScreen::Show("Error", "Connecting", {}, false, nullptr, {}));
    Loop().RunFrames(10);
    ASSERT_NE(MessageScreen::Instance(), nullptr);
    EXPECT_TRUE(routine.IsRunning());
    // Until here the routine has outlived the restart and its own message. It has to notice the
    // change within the next two frames, hide the unrelated message and end.
    invalid = false;
    Loop().RunFrames(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(MessageScreen::Instance(), nullptr);
}

// Runs the test once for a connection that was never made and once for one that was lost.
INSTANTIATE_TEST_SUITE_P(WasConnected, NetworkErrorTest, ::testing::Bool());

// The fatal error's restart hangs on closing its message. Once the network error has taken over
// that message, hiding it must not set off the old restart, so the database survives.
TEST_F(MessageTemplatesTest, ANetworkErrorReplacesAFatalErrorWhoseRestartIsThenLost) {
    MessageTemplates::FatalError(NotificationStatus::InvalidState);
    WaitForMessage();
    Dummy::Instance().StartRoutine(MessageTemplates::NetworkError([] { return true; }, true));
    Loop().RunFrames(2);
    EXPECT_EQ(MessageText(), Locale::Connection_Lost());
    EXPECT_FALSE(View().CloseButton()->GetNode().ActiveSelf());

    MessageScreen::Hide();
    Loop().RunFrames(2);
    EXPECT_EQ(MessageScreen::Instance(), nullptr);
    EXPECT_NE(DataBase::Udb(), nullptr);
}

// With nothing to hide, the call must neither load the message scene nor restart the game.
TEST_F(MessageTemplatesTest, HideWithNoMessageDoesNothing) {
    MessageScreen::Hide();
    Loop().RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetSceneByName(MessageScreen::SceneName), nullptr);
    EXPECT_NE(DataBase::Udb(), nullptr);
}

// Before the message scene is registered a message cannot load: it is dropped (the scene
// manager logs it) rather than waited for forever, and the next message shows.
TEST_F(DialogFixture, AMessageWhoseSceneCannotLoadIsDroppedAndTheNextOneShows) {
    // Uses DialogFixture directly, because the constructor of MessageTemplatesTest would already
    // have registered the scene.
    const engine::RoutineHandle dropped = Dummy::Instance().StartRoutine(
        MessageScreen::Show("Error", "Update_Required", {}, true, nullptr, {}));
    Loop().RunFrames(3);
    EXPECT_FALSE(dropped.IsRunning());

    MessageScreen::Register();
    const engine::RoutineHandle shown = Dummy::Instance().StartRoutine(
        MessageScreen::Show("Error", "Connecting", {}, true, nullptr, {}));
    // The routine ends once its message is up, so its end serves as the signal that the screen can
    // be read.
    ASSERT_TRUE(Loop().RunUntil([&] { return !shown.IsRunning(); }, 30));
    ASSERT_NE(MessageScreen::Instance(), nullptr);
    EXPECT_TRUE(Shows(MessageScreen::Instance()->GetNode(), Locale::Connecting()));
}

// The three messages follow one another without being closed, so the later two need just two
// frames for their new text. The art is drawn on other threads, hence the wait for it before each
// picture.
TEST_F(MessageTemplatesTest, ScreenshotsOfTheSystemMessages) {
    MessageTemplates::FatalError(NotificationStatus::ConnectionError);
    WaitForMessage();
    RunUntilDrawn();
    Screenshot("message-fatal-error",
               {"Error", Locale::Format(Locale::Server_Error(), {std::string("ConnectionError")})});
    MessageTemplates::UpdateRequired();
    Loop().RunFrames(2);
    RunUntilDrawn();
    Screenshot("message-update-required", {Locale::Update_Required(), Locale::Update()});
    Dummy::Instance().StartRoutine(MessageTemplates::NetworkError([] { return true; }, true));
    Loop().RunFrames(2);
    RunUntilDrawn();
    Screenshot("message-network-error", {"Error", Locale::Connection_Lost()});
}
