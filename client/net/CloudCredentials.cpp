/*
 * Merge asks the cloud save for its login and password and, when the answer comes, copies an
 * account one way or the other if either side has a complete one, then calls the continuation.
 */
#include "client/net/CloudCredentials.h"

#include <optional>
#include <string>
#include <utility>

#include "client/net/IClientConfigurator.h"
#include "client/services/cloudsave/ICloudSave.h"

void CloudCredentials::Merge(ICloudSave& cloudSave, IClientConfigurator& client,
                             std::function<void()> then) {
    cloudSave.ReadCredentials(
        [&cloudSave, &client, then = std::move(then)](std::optional<std::string> login,
                                                      std::optional<std::string> password) {
            // Half a pair counts as none: a login without a password is not taken over and may be
            // overwritten by the device's account.
            const bool complete = login && !login->empty() && password && !password->empty();
            if (complete) {
                // The password setter writes the pair back to the cloud.
                client.SetClientId(std::move(*login));
                // Comes after the login because ClientConfigurator::SetPassword sends the cloud
                // whatever ClientId returns then.
                client.SetPassword(std::move(*password));
            } else {
                const std::string localLogin = client.ClientId();
                const std::string localPassword = client.Password();
                if (!localLogin.empty() && !localPassword.empty())
                    cloudSave.WriteCredentials(localLogin, localPassword);
            }
            if (then) then();
        });
}
