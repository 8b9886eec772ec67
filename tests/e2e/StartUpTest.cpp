// The game and its server in one process over loopback HTTP, headless on the virtual clock:
// from the first start to the lobby, the tutorial, the matchmaking wait and the battle loading
// screen, and what the start does when the server is down or too new for the client.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/GameHost.h"
#include "client/battle/logic/Game.h"
#include "client/data/DataBase.h"
#include "client/net/ClientConfigurator.h"
#include "client/net/LPClient.h"
#include "client/scenes/AccountRecovery.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MessageScreen.h"
#include "client/scenes/MessageTemplates.h"
#include "client/ui/Localized.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/data/StringExtenstions.h"
#include "server/core/IGameService.h"
#include "server/core/Server.h"
#include "server/core/ServiceContext.h"
#include "server/core/Sessions.h"
#include "server/game/GameService.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace std::chrono_literals;

// A loopback port that nothing listens on.
uint16_t UnusedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

// A server newer than the client: every version check is answered NotSupported.
class NewerServer final : public server::IGameService {
public:
    explicit NewerServer(const server::ServiceContext& context) : _context(context) {}

    void OnRequest(const std::string& login, std::uint64_t, std::string_view requestName,
                   std::string_view) override {
        if (requestName == "RequestVersion")
            _context.Notifications.Push(login, "NotificationVersion",
                                        R"({"Status":1,"ApiVersion":16,"LDB":{}})");
    }

private:
    server::ServiceContext _context;
};

class StartUpTest : public ::testing::Test {
protected:
    GameHost::Options Headless() const {
        GameHost::Options options;
        options.headless = true;
        options.virtualClock = true;
        options.dataDirectory = directory.Path();
        return options;
    }

    void Start(const GameHost::Options& options) { host = std::make_unique<GameHost>(options); }

    // A returning player's run of the game up to the lobby, then the game closes; the login.
    std::string RunToTheLobbyAndClose(const GameHost::Options& options) {
        Start(options);
        EXPECT_TRUE(RunUntil(InLobby));
        const std::string login = DataBase::Udb() ? DataBase::Udb()->PlayerId : "";
        host.reset();
        return login;
    }

    // Runs frames until done holds, for at most that much real time: the servers answer on
    // threads of their own.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = 30s) {
        return RealTimeFrames::RunUntil([this] { host->RunFrame(); }, done, limit);
    }

    static bool Loaded(const char* scene) {
        return engine::SceneManager::GetSceneByName(scene) != nullptr;
    }

    // The loading screen's label as shown, empty while there is no loading screen.
    static std::string LoadingLabel() {
        engine::Node* canvas = engine::SceneManager::Find("Loading Canvas");
        if (!canvas) return {};
        return canvas->GetComponentInChildren<Localized>()->Text()->GetText();
    }

    // The lobby is up: loaded, the main scene gone and the loading screen let go.
    static bool InLobby() {
        return Loaded("Lobby") && !Loaded("Main") && LoadingScene::Showing() == 0;
    }

    static bool MessageShows(const std::string& textKey) {
        return MessageScreen::Instance() && MessageScreen::Message().TextKey == textKey;
    }

    static std::vector<std::string> Texts(const char* sceneName) {
        std::vector<std::string> texts;
        engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
        for (size_t r = 0; scene && r < scene->RootCount(); ++r) {
            for (const engine::Text* text : scene->Root(r)->GetComponentsInChildren<engine::Text>())
                texts.push_back(text->GetText());
        }
        return texts;
    }

    static void Click(engine::Node& node) {
        engine::SyntheticInput(engine::InputSystem::Current())
            .Click(*node.GetComponent<engine::RectTransform>());
    }

    TemporaryDirectory directory;
    std::unique_ptr<GameHost> host;
};

TEST_F(StartUpTest, AServerThatIsDownIsRetriedUntilItComesUp) {
    const uint16_t port = UnusedPort();
    engine::SettingsStore(directory.Path())
        .Set(ClientConfigurator::ServerUrlKey, "http://127.0.0.1:" + std::to_string(port));
    // A server on this machine is the game's own: the message does not send the player to
    // check the internet.
    const char* message = "Local_Server_Not_Answering";
    Start(Headless());
    ASSERT_TRUE(RunUntil([&] { return MessageShows(message); }));
    // The game starts again and again meanwhile, the message shown again each time.
    std::vector<double> starts;
    engine::Handle<engine::Scene> main;
    ASSERT_TRUE(RunUntil([&] {
        engine::Scene* now = engine::SceneManager::GetSceneByName("Main");
        if (now && !main) starts.push_back(engine::Time::TimeSinceStart());
        main = now;
        return starts.size() == 3 && MessageShows(message);
    }));
    // Each start shows the message for the restart delay once its connection has failed.
    EXPECT_GE(starts[2] - starts[1], MessageTemplates::NetworkErrorRestartDelay);
    EXPECT_LT(starts[2] - starts[1], 3 * MessageTemplates::NetworkErrorRestartDelay);

    server::ServerSettings settings;
    settings.Port = port;
    settings.DataDirectory = directory.Path() / "server";
    server::GameSettings game;
    game.TutorialCompleted = true;
    server::Server up(settings, server::GameService::Factory(game));
    ASSERT_TRUE(RunUntil(InLobby));
    EXPECT_FALSE(MessageScreen::Instance());
}

TEST_F(StartUpTest, AFirstStartRegistersKeepsThePasswordProtectedAndStartsTheTutorial) {
    Start(Headless());
    ASSERT_TRUE(RunUntil([] { return LoadingLabel() == "Starting the tutorial..."; }));

    const std::string login = engine::Storage::Settings().GetString("Auth:Login", "");
    const std::string password = engine::Storage::Credentials().Get("Auth:Password").value_or("");
    EXPECT_FALSE(login.empty());
    ASSERT_FALSE(password.empty());
    EXPECT_FALSE(engine::Storage::Settings().Contains("Auth:Password"));
    std::ifstream file(directory.Path() / engine::SettingsStore::FileName);
    const std::string settings{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(settings.find(password), std::string::npos) << "the password is in the settings";
    EXPECT_FALSE(DataBase::Ldb().Hash.empty());
    EXPECT_EQ(DataBase::Udb()->PlayerId, login);

    // The server starts the tutorial battle; the battle loading screen joins it.
    ASSERT_TRUE(RunUntil([] { return !DataBase::Gdb().States.empty(); }));
    EXPECT_FALSE(IsEmptyGuid(DataBase::Udb()->GameId()));
    EXPECT_EQ(DataBase::Gdb().States.front().State.GameId, DataBase::Udb()->GameId());
    // The battle scene takes over from the loading screen with the tutorial battle.
    const std::string game = DataBase::Udb()->GameId();
    ASSERT_TRUE(RunUntil([&] { return Game::Instance() && Game::Instance()->GameId() == game; }));
    EXPECT_TRUE(Loaded(Game::SceneName));
    EXPECT_FALSE(Loaded("Main"));
}

TEST_F(StartUpTest, AReturningPlayerReachesTheLobbyWithTheServersValuesAndCanFindAGame) {
    GameHost::Options options = Headless();
    options.localGame.TutorialCompleted = true;
    // The bot joins at once.
    options.localGame.Battles.Estimate = 1s;
    options.localGame.Battles.BotJoinDelay = 0ms;
    Start(options);
    ASSERT_TRUE(RunUntil(InLobby));
    const auto texts = Texts("Lobby");
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(DataBase::Udb()->Coins())),
              texts.end())
        << "the header does not show the coins";
    // The loading screen fades out, then goes.
    ASSERT_TRUE(RunUntil([] { return !Loaded("Loading"); }));

    engine::Node* fight = engine::SceneManager::Find("Fight");
    ASSERT_TRUE(fight);
    Click(*fight);
    ASSERT_TRUE(RunUntil([] { return Loaded("Waiting"); }));
    EXPECT_FALSE(Loaded("Lobby"));

    ASSERT_TRUE(RunUntil([] { return !DataBase::Gdb().States.empty(); }));
    EXPECT_TRUE(Loaded("GameLoading"));
    EXPECT_EQ(DataBase::Gdb().States.front().State.GameId, DataBase::Udb()->GameId());
}

TEST_F(StartUpTest, TheNextRunOfTheGameOnTheSameDataSignsInAndReachesTheLobbyAgain) {
    GameHost::Options options = Headless();
    options.localGame.TutorialCompleted = true;
    const std::string login = RunToTheLobbyAndClose(options);
    // The new run numbers its requests from 1 again, below what the server has processed.
    Start(options);
    ASSERT_TRUE(RunUntil(InLobby, 10s));
    EXPECT_EQ(DataBase::Udb()->PlayerId, login);
}

TEST_F(StartUpTest, ARefusedPasswordIsToldAndThePlayerMayStartOverAsANewPlayer) {
    GameHost::Options options = Headless();
    options.localGame.TutorialCompleted = true;
    const std::string login = RunToTheLobbyAndClose(options);
    engine::FileCredentialStore(directory.Path()).Set("Auth:Password", "not-the-password");

    Start(options);
    ASSERT_TRUE(RunUntil([] { return MessageShows("Saved_Account_Refused"); }));
    EXPECT_EQ(LoadingLabel(), "Connecting...");
    // The message stays; nothing restarts behind it while the player has not chosen.
    ASSERT_FALSE(RunUntil([] { return !MessageShows("Saved_Account_Refused"); }, 2s));

    const MessageView& view = *MessageScreen::Instance()->View();
    ASSERT_EQ(view.Buttons().size(), 2u);
    Click(view.Buttons()[AccountRecovery::NewPlayerButton]->GetNode());
    ASSERT_TRUE(RunUntil(InLobby));
    EXPECT_NE(DataBase::Udb()->PlayerId, login);
    EXPECT_FALSE(MessageScreen::Instance());
}

TEST_F(StartUpTest, SettingsThatCannotBeWrittenAreToldOnceAndTheNextRunKeepsTheAccount) {
    std::filesystem::create_directory(directory.Path() / engine::SettingsStore::FileName);
    GameHost::Options options = Headless();
    options.localGame.TutorialCompleted = true;
    Start(options);
    ASSERT_TRUE(RunUntil([] { return InLobby() && MessageShows("Settings_Not_Saved"); }));
    const std::string login = DataBase::Udb()->PlayerId;
    MessageScreen::Hide();
    ASSERT_TRUE(RunUntil([] { return MessageScreen::Instance() == nullptr; }));
    ASSERT_FALSE(RunUntil([] { return MessageScreen::Instance() != nullptr; }, 2s))
        << "told once a run";

    // The login beside the password signs the next run in to the same account.
    host.reset();
    Start(options);
    ASSERT_TRUE(RunUntil(InLobby));
    EXPECT_EQ(DataBase::Udb()->PlayerId, login);
}

TEST_F(StartUpTest, ADeviceThatCanKeepNothingMakesNoAccountAndSaysWhy) {
    std::filesystem::create_directory(directory.Path() / engine::SettingsStore::FileName);
    std::filesystem::create_directory(directory.Path() / engine::FileCredentialStore::FileName);
    Start(Headless());
    ASSERT_TRUE(RunUntil([] { return MessageShows("Account_Cannot_Be_Kept"); }));
    ASSERT_FALSE(RunUntil([] { return !MessageShows("Account_Cannot_Be_Kept"); }, 2s));
    EXPECT_EQ(ClientConfigurator::Instance().ClientId(), "");
}

TEST_F(StartUpTest, ADamagedLocalServerDatabaseIsToldOnScreenAndKeptAsItIs) {
    const std::filesystem::path database =
        directory.Path() / GameHost::LocalServerFolder / "server.db";
    std::filesystem::create_directories(database.parent_path());
    TemporaryDirectory::WriteBytes(database, "");
    Start(Headless());
    ASSERT_TRUE(RunUntil([] { return MessageShows("Local_Server_Cannot_Start"); }));
    ASSERT_EQ(MessageScreen::Message().Parameters.size(), 1u);
    const auto* why = std::get_if<std::string>(&MessageScreen::Message().Parameters[0]);
    ASSERT_NE(why, nullptr);
    EXPECT_NE(why->find(database.string()), std::string::npos) << *why;
    ASSERT_FALSE(RunUntil([] { return !MessageShows("Local_Server_Cannot_Start"); }, 2s));
    EXPECT_EQ(std::filesystem::file_size(database), 0u) << "never taken as a new database";
}

TEST_F(StartUpTest, CancellingTheSearchStartsTheMainSceneAgain) {
    GameHost::Options options = Headless();
    options.localGame.TutorialCompleted = true;
    options.localGame.Battles.Estimate = 60s;
    Start(options);
    ASSERT_TRUE(RunUntil([] { return InLobby() && !Loaded("Loading"); }));
    Click(*engine::SceneManager::Find("Fight"));
    ASSERT_TRUE(RunUntil([] { return Loaded("Waiting"); }));
    host->Run(2);
    const auto waiting = Texts("Waiting");
    EXPECT_TRUE(std::any_of(waiting.begin(), waiting.end(), [](const std::string& text) {
        return text.find("01:0") != text.npos;
    })) << "the server's estimate of a minute is not shown";
    engine::Node* cancel = engine::SceneManager::Find("Cancel");
    ASSERT_TRUE(cancel);
    Click(*cancel);
    ASSERT_TRUE(RunUntil([] { return Loaded("Main") && !Loaded("Waiting"); }));
    ASSERT_TRUE(RunUntil(InLobby));
}

TEST_F(StartUpTest, AServerNewerThanTheClientAsksForAnUpdate) {
    server::ServerSettings settings;
    settings.DataDirectory = directory.Path() / "server";
    server::Server newer(settings, [](const server::ServiceContext& context) {
        return std::make_unique<NewerServer>(context);
    });
    GameHost::Options options = Headless();
    options.serverUrl = newer.BaseUrl();
    Start(options);
    ASSERT_TRUE(RunUntil([] { return MessageShows("Update_Required"); }));
    host->Run(60);
    EXPECT_TRUE(MessageShows("Update_Required"));
    EXPECT_FALSE(Loaded("Lobby"));
    EXPECT_FALSE(DataBase::Udb());
}

}  // namespace
