/*
 * Starts the full game server on a temporary directory that survives StopServer, so a second
 * StartServer in the same test finds the earlier data. The directory is emptied before the test
 * and deleted after it.
 */
#include "tests/server/battle/GameServerFixture.h"

#include <unistd.h>

#include <chrono>

namespace {

std::filesystem::path FreshDirectory() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vestrik-game-" + std::to_string(getpid()) + "-" +
                                                  test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(path);
    return path;
}

}  // namespace

GameServerFixture::GameServerFixture() : _directory(FreshDirectory()) {}

GameServerFixture::~GameServerFixture() {
    // The server must be destroyed before the directory it works on is deleted.
    StopServer();
    std::filesystem::remove_all(_directory);
}

void GameServerFixture::StartServer(server::GameSettings settings) {
    server::ServerSettings serverSettings;
    serverSettings.HoldTime = std::chrono::milliseconds(100);
    serverSettings.PasswordCost = 4;
    // The same seed is passed at each start, also after a restart.
    serverSettings.Seed = 5;
    _server.emplace(_directory, server::GameService::Factory(std::move(settings)),
                    std::move(serverSettings));
}
