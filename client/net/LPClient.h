#pragma once

#include <memory>

#include "client/context/ClientContext.h"
#include "client/net/IClientConfigurator.h"
#include "client/net/ILPClient.h"
#include "client/net/Response.h"
#include "engine/core/Handle.h"
#include "protocol/records/INotificationPacket.h"
#include "protocol/records/IPacket.h"

class LPClientImpl;

// The rest of the game talks to the server only through here. The one connection is made on
// the first Connect, on a persistent object; without it a sent packet is dropped and an awaited
// one ends at once with no packet.
class LPClient {
public:
    // The configurator must outlive the connection.
    static void Connect(IClientConfigurator& clientConfigurator);

    template <IPacket P>
    static void SendPacket(const P& packet) {
        if (ILPClient* client = Instance()) client->SendPacket(packet);
    }

    template <INotificationPacket T, IPacket P>
    static std::shared_ptr<Response<T>> SendPacketAndWait(const P& packet) {
        if (ILPClient* client = Instance()) return client->SendPacketAndWait<T>(packet);
        return Response<T>::Aborted();
    }

    // Destroys the connection at once; callers still waiting go on without a packet. The next
    // Connect makes a new one.
    static void Disconnect();
    static ILPClient* Instance();
    // True once any notification has arrived in this process.
    static bool WasConnected() { return ClientContext::Get<State>().wasConnected; }
    // The connection stopped because the account was refused or could not be kept; the
    // application flow has told the player.
    static bool StoppedForAccount();

private:
    friend class LPClientImpl;

    // The connection's object and whether it ever heard the server, in the client context.
    struct State {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        engine::Handle<LPClientImpl> instance;
        bool wasConnected = false;
    };
};
