#pragma once

#include <string>

#include "client/net/IClientConfigurator.h"
#include "client/net/JsonClient.h"

// The game's connection: the packet layer with the credentials and the sign-in policy of the
// configurator it was made for. An unknown account (401) is registered when the configurator
// allows it. A refused account (the server answers 400 or 403 to the sign-in), and an account
// the device could not keep, stop the connection and go to the application flow, which tells
// the player; they raise no network error.
class LPClientImpl final : public JsonClient {
public:
    explicit LPClientImpl(IClientConfigurator& clientConfigurator)
        : _clientConfigurator(clientConfigurator) {}

    std::string ClientId() const override { return _clientConfigurator.ClientId(); }
    void SetClientId(std::string value) override {
        _clientConfigurator.SetClientId(std::move(value));
    }
    std::string Password() const override { return _clientConfigurator.Password(); }
    void SetPassword(std::string value) override {
        _clientConfigurator.SetPassword(std::move(value));
    }
    void Connect() override;
    // The connection stopped because of the account, not of the network.
    bool StoppedForAccount() const { return _stoppedForAccount; }

protected:
    AuthFailStrategy OnLogInFail(const engine::HttpRequest& response) override;
    void OnReceived(const std::string& notificationName,
                    const engine::HttpRequest& response) override;
    void OnError(const std::string& text) override;

private:
    IClientConfigurator& _clientConfigurator;
    bool _stoppedForAccount = false;
};
