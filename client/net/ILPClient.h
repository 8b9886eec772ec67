#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/net/IResponse.h"
#include "client/net/Response.h"
#include "protocol/json/Json.h"
#include "protocol/records/INotificationPacket.h"
#include "protocol/records/IPacket.h"

// What senders see of the connection: requests go out as JSON under their type's name, and an
// awaited request hands back the response that the next notification of type T completes,
// whichever request caused it.
class ILPClient {
public:
    virtual ~ILPClient() = default;

    template <IPacket P>
    void SendPacket(const P& packet) {
        SendSerialized(P::PacketName, Json<P>::Write(packet));
    }

    template <INotificationPacket T, IPacket P>
    std::shared_ptr<Response<T>> SendPacketAndWait(const P& packet) {
        auto response = std::make_shared<Response<T>>();
        AddAwaitingResponse(response);
        SendPacket(packet);
        return response;
    }

protected:
    virtual void SendSerialized(std::string_view requestName, const std::string& json) = 0;
    virtual void AddAwaitingResponse(std::shared_ptr<IResponse> response) = 0;
};
