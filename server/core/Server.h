#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/core/IGameService.h"
#include "server/core/ServerSettings.h"

namespace server {

// The game server: its database under the data directory, its accounts and tokens, and
// the HTTP endpoints served on a few threads from construction until destruction.
class Server {
public:
    // Without a factory requests are only recorded as processed.
    explicit Server(ServerSettings settings, const GameServiceFactory& makeService = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::uint16_t Port() const;
    std::string BaseUrl() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace server
