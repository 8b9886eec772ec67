#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/core/ServiceContext.h"

namespace server {

// The game behind the protocol: it gets each request packet once, in order, and answers
// with notifications queued through the Sessions of its ServiceContext.
class IGameService {
public:
    virtual ~IGameService() = default;

    // Runs inside the transaction that marks `requestId` as processed for `login`: a throw
    // undoes both, and the client's resend of the request runs it again.
    virtual void OnRequest(const std::string& login, std::uint64_t requestId,
                           std::string_view requestName, std::string_view body) = 0;
};

using GameServiceFactory = std::function<std::unique_ptr<IGameService>(const ServiceContext&)>;

}  // namespace server
