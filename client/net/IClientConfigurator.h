#pragma once

#include <string>

#include "client/net/IConfigurableClient.h"

// What the connection needs from the application: the stored login id and password, whether
// an account the server does not know may be registered, and the wiring of a new client.
class IClientConfigurator {
public:
    virtual ~IClientConfigurator() = default;

    virtual std::string ClientId() const = 0;
    virtual void SetClientId(std::string value) = 0;
    virtual std::string Password() const = 0;
    virtual void SetPassword(std::string value) = 0;
    virtual bool RegisterInNeeded() const = 0;
    virtual void Configure(IConfigurableClient& client) = 0;
};
