/*
 * Runs the embedded server with a fixed seed on the test's folder; emplace destroys a server still
 * held before making the new one, and the destructor stops the last.
 */
#include "tests/server/battle/GameServerFixture.h"

#include <chrono>

GameServerFixture::GameServerFixture() = default;

GameServerFixture::~GameServerFixture() {
    StopServer();
}

void GameServerFixture::StartServer(server::GameSettings settings) {
    server::ServerSettings serverSettings;
    serverSettings.HoldTime = std::chrono::milliseconds(100);
    serverSettings.PasswordCost = 4;
    serverSettings.Seed = 5;
    _server.emplace(_directory, server::GameService::Factory(std::move(settings)),
                    std::move(serverSettings));
}
