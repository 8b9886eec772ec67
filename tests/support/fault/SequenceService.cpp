#include "tests/support/fault/SequenceService.h"

#include <charconv>

#include "protocol/json/Json.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "server/core/Sessions.h"

SequenceService::SequenceService(const server::ServiceContext& context) : _context(context) {}

void SequenceService::OnRequest(const std::string& login, std::uint64_t requestId,
                                std::string_view requestName, std::string_view body) {
    int sequence = 0;
    RequestChangeName request;
    if (requestName == RequestChangeName::PacketName &&
        Json<RequestChangeName>::Read(body, request).Ok()) {
        const std::string& name = request.Name;
        std::from_chars(name.data(), name.data() + name.size(), sequence);
    }
    {
        std::lock_guard lock(_mutex);
        _log.push_back({login, requestId, sequence});
    }
    // Without a number, or with the number 0, a request stays in the log but gets no notification.
    // The lock is already released, so the push does not hold up other requests.
    if (sequence == 0) return;
    _context.Notifications.Push(
        login, std::string(NotificationNameChanged::PacketName),
        Json<NotificationNameChanged>::Write({NotificationStatus::Ok, request.Name}));
}

std::vector<SequenceService::Processed> SequenceService::Log() const {
    std::lock_guard lock(_mutex);
    return _log;
}
