/*
 * Drives the recovery from a refused account through real dialogs, with a cloud save kept in a
 * temporary folder. Each test writes credentials to the cloud, starts the recovery, waits for the
 * message it brings up and clicks one of its buttons. It then compares the configurator's
 * credentials, and in the second test the cloud's, with what that choice should leave. The
 * configurator and the installed flow are shared by the whole process, so the fixture sets both up
 * itself.
 */
#include "client/scenes/AccountRecovery.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "client/net/ClientConfigurator.h"
#include "client/scenes/AppFlow.h"
#include "client/scenes/MessageScreen.h"
#include "client/services/cloudsave/GooglePlayGamesCloudSave.h"
#include "engine/platform/Storage.h"
#include "tests/client/ui/DialogFixture.h"
#include "tests/support/TemporaryDirectory.h"

// The server refused the account on this device: what the cloud save holds decides between
// taking its account and asking the player, with the game's application flow in charge.
class AccountRecoveryTest : public DialogFixture {
protected:
    // The scenes are registered before a test starts because the message and the clean restart
    // load them by name. The credentials set last are those the server is supposed to have
    // refused.
    AccountRecoveryTest() {
        IAppFlow::Use(&flow);
        MessageScreen::Register();
        engine::SceneManager::Register(AppFlow::MainSceneName,
                                       [](engine::Scene& scene) { scene.AddRoot("Main Marker"); });
        cloud->Init();
        ClientConfigurator::Instance().SetClientId("acc-refused");
        ClientConfigurator::Instance().SetPassword("pw-refused");
    }
    // The flow is a member, so it is uninstalled here, before it is destroyed and the global
    // pointer is left dangling.
    ~AccountRecoveryTest() override { IAppFlow::Use(nullptr); }

    // Waits for the message screen, then gives it two more frames before reading. A failed ASSERT
    // leaves just this helper, and the calling test goes on.
    void ShowsMessage(const std::string& text) {
        ASSERT_TRUE(Loop().RunUntil([] { return MessageScreen::Instance() != nullptr; }, 30));
        Loop().RunFrames(2);
        EXPECT_EQ(MessageScreen::Message().TextKey, text);
    }
    static MessageView& View() { return *MessageScreen::Instance()->View(); }
    static bool RestartedClean() {
        return engine::SceneManager::SceneCount() == 1 &&
               engine::SceneManager::GetSceneAt(0)->Name() == AppFlow::MainSceneName;
    }
    // The callback writes into a local variable, so this relies on ReadCredentials calling it
    // before it returns.
    std::pair<std::optional<std::string>, std::optional<std::string>> InTheCloud() {
        std::pair<std::optional<std::string>, std::optional<std::string>> read;
        cloud->ReadCredentials([&](auto login, auto password) { read = {login, password}; });
        return read;
    }

    AppFlow flow;
    TemporaryDirectory cloudFolder;
    // Declared after the folder because its initializer reads the folder's path; it is also
    // destroyed first, while the folder still exists.
    std::shared_ptr<GooglePlayGamesCloudSave> cloud =
        std::make_shared<GooglePlayGamesCloudSave>(cloudFolder.Path());
};

TEST_F(AccountRecoveryTest, AnotherAccountInTheCloudTakesThePlaceOfTheRefusedOneAndSaysSo) {
    cloud->WriteCredentials("acc-cloud", "pw-cloud");
    AccountRecovery::Start(cloud);
    ShowsMessage("Account_Restored_From_Cloud");
    EXPECT_EQ(ClientConfigurator::Instance().ClientId(), "acc-cloud");
    EXPECT_EQ(ClientConfigurator::Instance().Password(), "pw-cloud");

    ASSERT_EQ(View().Buttons().size(), 1u);
    Click(View().Buttons()[0]->GetNode());
    Loop().RunFrames(3);
    EXPECT_TRUE(RestartedClean());
}

TEST_F(AccountRecoveryTest, WithNoOtherAccountThePlayerChoosesToTryAgainOrToStartOverAsNew) {
    struct Case {
        int button;
        std::string loginAfter;
        std::optional<std::string> cloudLoginAfter;
    };
    const Case cases[] = {
        {.button = AccountRecovery::TryAgainButton,
         .loginAfter = "acc-refused",
         .cloudLoginAfter = "acc-refused"},
        {.button = AccountRecovery::NewPlayerButton, .loginAfter = "", .cloudLoginAfter = ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Set again for each case, since the previous choice may have changed the credentials.
        ClientConfigurator::Instance().SetClientId("acc-refused");
        ClientConfigurator::Instance().SetPassword("pw-refused");
        // The cloud holds the very account that was refused: nothing to take from it.
        cloud->WriteCredentials("acc-refused", "pw-refused");
        AccountRecovery::Start(cloud);
        ShowsMessage("Saved_Account_Refused");
        ASSERT_EQ(View().Buttons().size(), 2u);

        // The button constants serve as indexes into the message's buttons, so they have to follow
        // the order in which the buttons are shown.
        Click(View().Buttons()[static_cast<size_t>(c.button)]->GetNode());
        Loop().RunFrames(3);
        EXPECT_TRUE(RestartedClean());
        EXPECT_EQ(ClientConfigurator::Instance().ClientId(), c.loginAfter);
        if (c.loginAfter.empty()) EXPECT_EQ(ClientConfigurator::Instance().Password(), "");
        // Both sides fall back to the same string, so a missing login is not told apart from that
        // string.
        EXPECT_EQ(InTheCloud().first.value_or(""), c.cloudLoginAfter.value_or(""));
    }
}
