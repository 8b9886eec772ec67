/*
 * Turns answers from the server into typed packets and outgoing packets into queued JSON bodies.
 * Sign-in and registration answers fill the token and credentials that RawClient's loop needs
 * before it polls. A notification then goes from OnReceived, which finds its type by name and
 * reads the body, to Dispatch, which gives it to one waiter or one processor. Failures on the way
 * meet in OnError, where the network-state flag decides whether subscribers hear them. A type has
 * to be registered before its first notification arrives.
 */
#include "client/net/JsonClient.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "protocol/json/Json.h"
#include "protocol/records/AuthData.h"
#include "protocol/records/CredentialsData.h"
#include "protocol/records/RegisterData.h"

engine::Subscription JsonClient::SubscribeErrorOccured(ErrorHandler handler) {
    return _errorOccured.Subscribe(std::move(handler));
}

// Going offline sets the flag without raising the event and releases the waiters; going online
// clears it, so the next error is announced again.
void JsonClient::SetConnected(bool value) {
    _invalidNetworkState = !value;
    RawClient::SetConnected(value);
    if (!value) AbortAllAwaitingResponses();
}

void JsonClient::AbortAllAwaitingResponses() {
    std::vector<std::shared_ptr<IResponse>> waiting;
    // Swapped out first: a waiter added while Abort runs lands in the emptied member list, so it
    // neither disturbs this loop nor is aborted by it.
    waiting.swap(_awaitingResponses);
    for (const auto& response : waiting)
        response->Abort();
}

void JsonClient::OnLogIn(const engine::HttpRequest& response) {
    // Cleared before the body is read, so an unreadable answer raises the event even if an earlier
    // error already had.
    _invalidNetworkState = false;
    AuthData auth;
    if (const JsonStatus status = Json<AuthData>::Read(response.Body(), auth); !status.Ok()) {
        OnError("Unreadable sign-in answer: " + status.Error());
        return;
    }
    SetToken(std::move(auth.Token));
}

void JsonClient::OnRegister(const engine::HttpRequest& response) {
    _invalidNetworkState = false;
    RegisterData account;
    if (const JsonStatus status = Json<RegisterData>::Read(response.Body(), account);
        !status.Ok()) {
        // The stored credentials stay as they are; the next attempt registers again.
        OnError("Unreadable registration answer: " + status.Error());
        return;
    }
    SetToken(std::move(account.Token));
    SetClientId(std::move(account.ClientId));
    SetPassword(std::move(account.Password));
}

std::string JsonClient::Credentials() const {
    return Json<CredentialsData>::Write(CredentialsData{ClientId(), Password()});
}

void JsonClient::OnError(const std::string& text) {
    RawClient::OnError(text);
    // Three failed polls in a row give three log lines but one event.
    if (_invalidNetworkState) return;
    _invalidNetworkState = true;
    _errorOccured.Invoke(text);
}

void JsonClient::OnReceived(const std::string& notificationName,
                            const engine::HttpRequest& response) {
    const std::string& text = response.Body();
    engine::Log::Info("JsonClient.OnReceived / Packet " + notificationName + " deserialized \n" +
                      text);
    const auto found = _notificationTypes.find(notificationName);
    if (found == _notificationTypes.end()) {
        OnError("Unrecognized packet received: " + notificationName);
        return;
    }
    const NotificationTypeInfo& type = *found->second;
    try {
        std::any packet;
        if (const JsonStatus status = type.Read(text, packet); !status.Ok()) {
            OnError(notificationName + ": " + status.Error());
            return;
        }
        // Only a notification that could be read shows the connection works: a stream of
        // unreadable ones raises ErrorOccured once.
        _invalidNetworkState = false;
        Dispatch(type, packet);
    } catch (const std::exception& failure) {
        // RawClient records the notification's id only after OnReceived returns. Catching here
        // lets that happen, so a packet whose handler throws is not taken again.
        OnError(failure.what());
    }
}

void JsonClient::Dispatch(const NotificationTypeInfo& type, std::any& packet) {
    const auto waiter = std::ranges::find_if(_awaitingResponses, [&](const auto& response) {
        // Types are compared by address, and the search runs from the front: with two waiters for
        // one type, the first notification completes the older and the second the newer.
        return &response->NotificationType() == &type;
    });
    if (waiter != _awaitingResponses.end()) {
        const std::shared_ptr<IResponse> response = *waiter;
        // Removed before Done, while the local copy keeps the response alive, so a waiter added
        // during Done cannot invalidate the iterator.
        _awaitingResponses.erase(waiter);
        response->Done(packet);
        return;
    }
    const auto processor = _notificationProcessors.find(&type);
    // With neither waiter nor processor the packet is dropped silently.
    if (processor != _notificationProcessors.end()) processor->second(packet);
}

void JsonClient::OnDestroy() {
    // Nobody is left to complete them: let the waiting callers go on without a packet.
    AbortAllAwaitingResponses();
}

void JsonClient::RegisterNotificationType(const NotificationTypeInfo& type) {
    _notificationTypes[std::string(type.Name)] = &type;
}

void JsonClient::RegisterNotificationCallback(const NotificationTypeInfo& type,
                                              std::function<void(std::any& packet)> callback) {
    _notificationProcessors[&type] = std::move(callback);
    RegisterNotificationType(type);
}

void JsonClient::SendSerialized(std::string_view requestName, const std::string& json) {
    engine::Log::Info("JsonClient.SendPacket / Packet " + std::string(requestName) +
                      " serialized: \n" + json);
    Send(json, std::string(requestName));
}

void JsonClient::AddAwaitingResponse(std::shared_ptr<IResponse> response) {
    _awaitingResponses.push_back(std::move(response));
}
