/*
 * Wraps a full server and overrides three of the caller's settings, leaving the others as given.
 */
#include "server/core/EmbeddedServer.h"

namespace server {

EmbeddedServer::EmbeddedServer(const std::filesystem::path& dataDirectory,
                               const GameServiceFactory& makeService, ServerSettings settings)
    : _server(Loopback(dataDirectory, std::move(settings)), makeService) {}

ServerSettings EmbeddedServer::Loopback(const std::filesystem::path& dataDirectory,
                                        ServerSettings settings) {
    settings.BindAddress = "127.0.0.1";
    // Port 0 has the system pick a free port, so callers must ask BaseUrl for the address.
    settings.Port = 0;
    settings.DataDirectory = dataDirectory;
    return settings;
}

}  // namespace server
