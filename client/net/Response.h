#pragma once

#include <any>
#include <memory>
#include <optional>

#include "client/net/IResponse.h"
#include "client/net/NotificationTypeInfo.h"
#include "protocol/records/INotificationPacket.h"

// The awaited answer of SendPacketAndWait: a routine co_awaits it, then reads Packet, which
// stays empty when the wait was aborted (callers count that as ConnectionError).
template <INotificationPacket T>
class Response final : public IResponse {
public:
    std::optional<T> Packet;

    // A response that has ended already, without a packet.
    static std::shared_ptr<Response> Aborted() {
        auto response = std::make_shared<Response>();
        response->Abort();
        return response;
    }

    bool keepWaiting() const { return _keepWaiting; }

    const NotificationTypeInfo& NotificationType() const override {
        return NotificationTypeInfo::Of<T>();
    }
    void Done(std::any& packet) override {
        _keepWaiting = false;
        Packet = std::any_cast<T>(std::move(packet));
    }
    void Abort() override { _keepWaiting = false; }

private:
    bool _keepWaiting = true;
};
