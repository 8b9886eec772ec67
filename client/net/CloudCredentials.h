#pragma once

#include <functional>

class ICloudSave;
class IClientConfigurator;

// Brings the account in the cloud save and the one stored on this device together at start-up:
// a complete pair from the cloud becomes this device's account, and an empty cloud receives
// this device's account when there is one.
class CloudCredentials {
public:
    // `then` runs once the cloud has answered; both services must live until then.
    static void Merge(ICloudSave& cloudSave, IClientConfigurator& client,
                      std::function<void()> then);
};
