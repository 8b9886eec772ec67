/*
 * Keeps the single connection object in the client context and controls its life. Connect creates
 * and configures it once, then reuses it; Disconnect stops it and clears the handle that the other
 * methods read.
 */
#include "client/net/LPClient.h"

#include "client/net/LPClientImpl.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"

void LPClient::Connect(IClientConfigurator& clientConfigurator) {
    engine::Handle<LPClientImpl>& instance = ClientContext::Get<State>().instance;
    if (!instance) {
        engine::Node& node = engine::SceneManager::AddPersistentRoot("LPClient");
        LPClientImpl& client = node.AddComponent<LPClientImpl>(clientConfigurator);
        instance = &client;
        // Configured before Connect, which checks the base URL before it starts the loop.
        clientConfigurator.Configure(client);
        engine::Log::Info("Connecting to " + client.Url());
    }
    // On a reused connection, callers from before this Connect stop waiting here.
    instance->AbortAllAwaitingResponses();
    instance->Connect();
}

void LPClient::Disconnect() {
    engine::Handle<LPClientImpl>& instance = ClientContext::Get<State>().instance;
    if (LPClientImpl* client = instance.Get()) {
        // Its loop stops now, not at the end of the frame with the object.
        client->StopAllRoutines();
        engine::Node::Destroy(client->GetNode());
    }
    // Cleared now, so a Connect later in the same frame builds a new client.
    instance = nullptr;
}

bool LPClient::StoppedForAccount() {
    const LPClientImpl* client = ClientContext::Get<State>().instance.Get();
    return client && client->StoppedForAccount();
}

ILPClient* LPClient::Instance() {
    return ClientContext::Get<State>().instance.Get();
}
