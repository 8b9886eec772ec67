#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/net/IConfigurableClient.h"
#include "client/net/ILPClient.h"
#include "client/net/IResponse.h"
#include "client/net/NotificationTypeInfo.h"
#include "client/net/RawClient.h"
#include "engine/core/Event.h"

// The typed packet layer over RawClient: requests go out as JSON, notification bodies are read
// into the record registered under their name and go to the oldest caller waiting for that
// type, or else to the type's processor. Every transport error folds into one flag and one
// ErrorOccured event per stretch of bad network.
class JsonClient : public RawClient, public IConfigurableClient, public ILPClient {
public:
    void SetUrl(std::string url) override { RawClient::SetUrl(std::move(url)); }
    bool InvalidNetworkState() const override { return _invalidNetworkState; }
    engine::Subscription SubscribeErrorOccured(ErrorHandler handler) override;
    virtual std::string Password() const { return _password; }
    virtual void SetPassword(std::string value) { _password = std::move(value); }
    void SetConnected(bool value) override;
    // Every waiting caller resumes without a packet.
    void AbortAllAwaitingResponses();

protected:
    void OnLogIn(const engine::HttpRequest& response) override;
    void OnRegister(const engine::HttpRequest& response) override;
    std::string Credentials() const override;
    void OnError(const std::string& text) override;
    void OnReceived(const std::string& notificationName,
                    const engine::HttpRequest& response) override;
    void OnDestroy() override;

    void RegisterNotificationType(const NotificationTypeInfo& type) override;
    void RegisterNotificationCallback(const NotificationTypeInfo& type,
                                      std::function<void(std::any& packet)> callback) override;
    void SendSerialized(std::string_view requestName, const std::string& json) override;
    void AddAwaitingResponse(std::shared_ptr<IResponse> response) override;

private:
    // Hands the packet to its waiter or its processor.
    void Dispatch(const NotificationTypeInfo& type, std::any& packet);

    std::string _password;
    std::vector<std::shared_ptr<IResponse>> _awaitingResponses;
    std::map<std::string, const NotificationTypeInfo*, std::less<>> _notificationTypes;
    std::map<const NotificationTypeInfo*, std::function<void(std::any& packet)>>
        _notificationProcessors;
    engine::Event<const std::string&> _errorOccured;
    bool _invalidNetworkState = false;
};
