#pragma once

#include <filesystem>
#include <string>

#include "server/core/Server.h"
#include "server/game/GameService.h"

namespace server {

// The local server inside the game's own process: loopback only, on a free port, with its
// data under the given folder, playing the whole game unless given another service. It
// stops, all its threads joined, when destroyed.
class EmbeddedServer {
public:
    EmbeddedServer(const std::filesystem::path& dataDirectory,
                   const GameServiceFactory& makeService = GameService::Factory(),
                   ServerSettings settings = {});

    std::string BaseUrl() const { return _server.BaseUrl(); }

private:
    static ServerSettings Loopback(const std::filesystem::path& dataDirectory,
                                   ServerSettings settings);

    Server _server;
};

}  // namespace server
