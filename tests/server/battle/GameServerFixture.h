#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "server/core/EmbeddedServer.h"
#include "server/game/GameSettings.h"
#include "tests/support/TemporaryDirectory.h"

// The embedded game server on a data folder of the test's own, with a short poll hold and a
// cheap password hash; stopping and starting it again is a restart on the same data.
class GameServerFixture : public ::testing::Test {
protected:
    GameServerFixture();
    ~GameServerFixture() override;

    void StartServer(server::GameSettings settings = {});
    void StopServer() { _server.reset(); }
    std::string BaseUrl() const { return _server->BaseUrl(); }
    // Where the server keeps its data.
    const std::filesystem::path& Directory() const { return _directory; }

private:
    const TemporaryDirectory _temporary;
    // Made by the server on its first start.
    const std::filesystem::path _directory = _temporary.Path() / "data";
    std::optional<server::EmbeddedServer> _server;
};
