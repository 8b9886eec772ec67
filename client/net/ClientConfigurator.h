#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/context/ClientContext.h"
#include "client/net/IClientConfigurator.h"
#include "client/services/cloudsave/DummyCloudSave.h"
#include "client/services/cloudsave/ICloudSave.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

// The game's side of the connection: the login id in the settings and beside the password in
// the protected credential store (copied to the cloud save whenever it is set), the server URL from
// the settings, the notifications the game handles and the network-error message.
class ClientConfigurator final : public engine::Component, public IClientConfigurator {
public:
    static constexpr int ProtocolVersion = 15;
    static constexpr std::string_view LoginKey = "Auth:Login";
    // In the protected credential store; earlier installs kept it in the plain settings.
    static constexpr std::string_view PasswordKey = "Auth:Password";
    // The game server's base URL: https, or plain http to a loopback host.
    static constexpr std::string_view ServerUrlKey = "Server:Url";

    // Made on first use, on a persistent object of its own.
    static ClientConfigurator& Instance();

    std::string ClientId() const override;
    void SetClientId(std::string value) override;
    // Moves a password still found in the plain settings into the protected store.
    std::string Password() const override;
    void SetPassword(std::string value) override;
    // A new account only where it can be kept: the credentials store takes a write.
    bool RegisterInNeeded() const override;
    void Configure(IConfigurableClient& client) override;

    // Forgets the account on this device (login and password), so that the next sign-in
    // registers a new player.
    void ForgetAccount();
    // The server is on this machine (the game's own, unless the player named another).
    bool LocalServer() const;

    // The server for this run only, in place of the setting; empty goes back to the setting.
    void SetServerUrl(std::string url) { _serverUrl = std::move(url); }
    // Why the game's own server could not start for this run; empty when it runs or is not
    // used. The start-up then tells the player instead of connecting.
    void SetLocalServerFailure(std::string why) { _localServerFailure = std::move(why); }
    const std::string& LocalServerFailure() const { return _localServerFailure; }
    // A DummyCloudSave until the game sets another.
    void SetCloudSave(std::shared_ptr<ICloudSave> cloudSave) { _cloudSave = std::move(cloudSave); }

protected:
    // Tells the player, once a run, when the settings could not be written.
    void LateUpdate() override;

private:
    static constexpr std::string_view WriteProbeKey = "Auth:Probe";

    struct SettingsReport {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        bool told = false;
    };

    std::string ServerUrl() const;

    std::string _serverUrl;
    std::string _localServerFailure;
    std::shared_ptr<ICloudSave> _cloudSave = std::make_shared<DummyCloudSave>();
    engine::Subscription _errorOccured;
};
