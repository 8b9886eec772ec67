#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/IGameService.h"
#include "server/core/ServiceContext.h"

// The game service of the fault runs: every RequestChangeName carries a sequence number as its
// name. The service writes down each request it processes, with its login and request id, and
// answers it with one NotificationNameChanged carrying the same number.
class SequenceService final : public server::IGameService {
public:
    struct Processed {
        std::string login;
        std::uint64_t requestId = 0;
        // 0 for a request that is no RequestChangeName with a number.
        int sequence = 0;
    };

    explicit SequenceService(const server::ServiceContext& context);

    void OnRequest(const std::string& login, std::uint64_t requestId, std::string_view requestName,
                   std::string_view body) override;

    // In the order they were processed.
    std::vector<Processed> Log() const;

private:
    server::ServiceContext _context;
    mutable std::mutex _mutex;
    std::vector<Processed> _log;
};
