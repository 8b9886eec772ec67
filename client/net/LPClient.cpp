/*
 * Creates, restarts and tears down the single connection held in _instance, which the static
 * senders reach through Instance().
 */
#include "client/net/LPClient.h"

#include "client/net/LPClientImpl.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"

engine::Handle<LPClientImpl> LPClient::_instance;

void LPClient::Connect(IClientConfigurator& clientConfigurator) {
    if (!_instance) {
        engine::Node& node = engine::SceneManager::AddPersistentRoot("LPClient");
        LPClientImpl& client = node.AddComponent<LPClientImpl>(clientConfigurator);
        _instance = &client;
        // Must come before Connect, which checks the server URL and starts nothing if it is
        // refused.
        clientConfigurator.Configure(client);
        engine::Log::Info("Connecting to " + client.Url());
    }
    _instance->AbortAllAwaitingResponses();
    _instance->Connect();
}

void LPClient::Disconnect() {
    if (LPClientImpl* client = _instance.Get()) {
        // Its loop stops now, not at the end of the frame with the object.
        client->StopAllRoutines();
        engine::Node::Destroy(client->GetNode());
    }
    // Cleared at once, so later sends find no client and the next Connect builds a new one.
    _instance = nullptr;
}

ILPClient* LPClient::Instance() {
    return _instance.Get();
}
