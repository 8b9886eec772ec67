#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/core/IGameService.h"
#include "server/core/ServiceContext.h"

// A game service for the server's tests. "RequestEcho" is answered with a
// "NotificationEcho" carrying the same body; "RequestWrite" stores its body in a table of
// its own; "RequestFail" stores its body too and then throws, the first time only.
class EchoService final : public server::IGameService {
public:
    explicit EchoService(const server::ServiceContext& context);

    void OnRequest(const std::string& login, std::uint64_t requestId, std::string_view requestName,
                   std::string_view body) override;

    int Calls(const std::string& requestName);
    // The bodies stored by RequestWrite and RequestFail, in order, joined by commas.
    std::string Stored();

    server::ServiceContext Context;

private:
    std::mutex _mutex;
    std::map<std::string, int> _calls;
    bool _failed = false;
};
