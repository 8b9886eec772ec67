#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/core/EmbeddedServer.h"
#include "server/core/ServerSettings.h"
#include "tests/server/EchoService.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/http/HttpBatch.h"

// Runs an embedded server with the EchoService on a data folder of the test's own, and
// speaks the protocol to it over loopback HTTP.
class ServerFixture : public ::testing::Test {
protected:
    struct Login {
        std::string ClientId;
        std::string Password;
        std::string Token;
    };

    ServerFixture();
    ~ServerFixture() override;

    // Short hold time and a cheap password hash, so that tests run quickly.
    static server::ServerSettings FastSettings();
    void StartServer(server::ServerSettings settings = FastSettings());
    void StopServer();

    std::string Url(const std::string& endpoint) const;
    static std::string Credentials(const std::string& clientId, const std::string& password);
    Login Register();
    // The headers of a poll; with a packet when `id` is not 0.
    static std::vector<std::string> PacketHeaders(const Login& login, std::uint64_t last,
                                                  std::uint64_t id = 0,
                                                  const std::string& request = {});
    HttpBatch::Answer Poll(const Login& login, std::uint64_t last);
    HttpBatch::Answer Send(const Login& login, std::uint64_t last, std::uint64_t id,
                           const std::string& request, const std::string& body);
    void Push(const Login& login, const std::string& body);

    EchoService& Service() { return *_service; }

    const TemporaryDirectory Temporary;
    // Made by the server on its first start.
    const std::filesystem::path DataDirectory = Temporary.Path() / "data";

private:
    EchoService* _service = nullptr;
    std::optional<server::EmbeddedServer> _server;
};
