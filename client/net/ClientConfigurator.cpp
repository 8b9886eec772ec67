/*
 * Keeps the account's login and password on the device and sets a client up for the game server.
 * The login lives in two stores that repair each other, while the password belongs in the
 * protected one and is moved there if found in the settings. Configure gives a client its URL,
 * registers the notifications it handles and ties its errors to the app's network message.
 * SetPassword saves the pair to the cloud under whatever ClientId returns at that moment, so a new
 * login has to be set first.
 */
#include "client/net/ClientConfigurator.h"

#include "client/context/ClientContext.h"
#include "client/net/IAppFlow.h"
#include "client/net/LPClient.h"
#include "client/net/packets/game/NotificationStateChangedProcessor.h"
#include "client/net/packets/game/NotificationTimeoutCountdownProcessor.h"
#include "client/net/packets/game/NotificationUserGameChangedProcessor.h"
#include "client/net/packets/lobby/NotificationAvatarChangedProcessor.h"
#include "client/net/packets/lobby/NotificationChestOpenedProcessor.h"
#include "client/net/packets/lobby/NotificationChestsChangedProcessor.h"
#include "client/net/packets/lobby/NotificationDeckChangedProcessor.h"
#include "client/net/packets/lobby/NotificationGameSearchCancelledProcessor.h"
#include "client/net/packets/lobby/NotificationLookingForGameProcessor.h"
#include "client/net/packets/lobby/NotificationLootChangedProcessor.h"
#include "client/net/packets/lobby/NotificationMarketChangedProcessor.h"
#include "client/net/packets/lobby/NotificationNameChangedProcessor.h"
#include "client/net/packets/lobby/NotificationOnboardingChangedProcessor.h"
#include "client/net/packets/lobby/NotificationQuestChangedProcessor.h"
#include "client/net/packets/lobby/NotificationUserValuesChangeProcessor.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Storage.h"
#include "engine/platform/http/HttpClient.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/lobby/NotificationStrikeRewardAcquired.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/NotificationVersion.h"

namespace {

// Neither type can be deduced from the argument, so a call names both, processor first.
template <typename Processor, typename T>
void Register(IConfigurableClient& client) {
    client.RegisterNotificationProcessor<T>(std::make_shared<Processor>());
}

}  // namespace

ClientConfigurator& ClientConfigurator::Instance() {
    return ClientContext::Singleton<ClientConfigurator>("ClientConfigurator");
}

std::string ClientConfigurator::ClientId() const {
    // The copy beside the password belongs with it; either one brings the other back.
    const std::string setting = engine::Storage::Settings().GetString(LoginKey, "");
    const std::optional<std::string> copy = engine::Storage::Credentials().Get(LoginKey);
    // The protected copy wins when the two differ: with "a" in the settings and "b" in the store,
    // "b" is returned and written over "a". With both empty the result is empty and nothing is
    // written.
    if (copy && !copy->empty()) {
        if (setting != *copy) engine::Storage::Settings().Set(LoginKey, *copy);
        return *copy;
    }
    if (!setting.empty()) engine::Storage::Credentials().Set(LoginKey, setting);
    return setting;
}

void ClientConfigurator::SetClientId(std::string value) {
    engine::Storage::Credentials().Set(LoginKey, value);
    engine::Storage::Settings().Set(LoginKey, std::move(value));
}

std::string ClientConfigurator::Password() const {
    // A password found in the settings is the answer whether or not the move succeeds; a failed
    // move is tried again at the next call.
    if (std::optional<std::string> earlier = engine::Storage::Settings().Get(PasswordKey)) {
        // Left in the plain settings until the protected store has really taken it.
        if (engine::Storage::Credentials().Set(PasswordKey, *earlier))
            engine::Storage::Settings().Remove(PasswordKey);
        return *earlier;
    }
    return engine::Storage::Credentials().Get(PasswordKey).value_or("");
}

void ClientConfigurator::SetPassword(std::string value) {
    engine::Storage::Credentials().Set(PasswordKey, value);
    _cloudSave->WriteCredentials(ClientId(), value);
}

bool ClientConfigurator::RegisterInNeeded() const {
    engine::ICredentialStore& credentials = engine::Storage::Credentials();
    // Tries a real write and then a removal, so a store that fails at either gives false. The
    // removal runs only after a successful write.
    return credentials.Set(WriteProbeKey, "1") && credentials.Remove(WriteProbeKey);
}

void ClientConfigurator::ForgetAccount() {
    // The login has to go from both stores, as ClientId would copy one left in either back into
    // the other. The password goes from both because Password reads the settings first. The cloud
    // save is not touched.
    engine::Storage::Settings().Remove(LoginKey);
    engine::Storage::Settings().Remove(PasswordKey);
    engine::Storage::Credentials().Remove(LoginKey);
    engine::Storage::Credentials().Remove(PasswordKey);
}

bool ClientConfigurator::LocalServer() const {
    return engine::HttpClient::IsLoopbackUrl(ServerUrl());
}

std::string ClientConfigurator::ServerUrl() const {
    return _serverUrl.empty() ? engine::Storage::Settings().GetString(ServerUrlKey, "")
                              : _serverUrl;
}

void ClientConfigurator::LateUpdate() {
    SettingsReport& report = ClientContext::Get<SettingsReport>();
    if (report.told || !engine::Storage::Settings().WriteFailed()) return;
    // Set before the message is shown, as this runs each frame and the failure may still be
    // reported in the next.
    report.told = true;
    IAppFlow::Current().ShowSettingsNotSaved();
}

void ClientConfigurator::Configure(IConfigurableClient& client) {
    client.SetUrl(ServerUrl());

    Register<NotificationAvatarChangedProcessor, NotificationAvatarChanged>(client);
    Register<NotificationChestOpenedProcessor, NotificationChestOpened>(client);
    Register<NotificationChestsChangedProcessor, NotificationChestsChanged>(client);
    Register<NotificationDeckChangedProcessor, NotificationDeckChanged>(client);
    Register<NotificationGameSearchCancelledProcessor, NotificationGameSearchCancelled>(client);
    Register<NotificationLookingForGameProcessor, NotificationLookingForGame>(client);
    Register<NotificationLootChangedProcessor, NotificationLootChanged>(client);
    Register<NotificationMarketChangedProcessor, NotificationMarketChanged>(client);
    Register<NotificationNameChangedProcessor, NotificationNameChanged>(client);
    Register<NotificationOnboardingChangedProcessor, NotificationOnboardingChanged>(client);
    Register<NotificationQuestChangedProcessor, NotificationQuestChanged>(client);
    // Registered without a processor: handling is left to whoever waits for the packet, as
    // WinStrikeQuestView does for this one through SendPacketAndWait.
    client.RegisterNotification<NotificationStrikeRewardAcquired>();
    client.RegisterNotification<NotificationUserStatus>();
    Register<NotificationUserValuesChangeProcessor, NotificationUserValuesChanged>(client);
    client.RegisterNotification<NotificationVersion>();
    client.RegisterNotification<NotificationJoinedGame>();
    Register<NotificationStateChangedProcessor, NotificationStateChanged>(client);
    Register<NotificationTimeoutCountdownProcessor, NotificationTimeoutCountdown>(client);
    Register<NotificationUserGameChangedProcessor, NotificationUserGameChanged>(client);

    // The message watches the client only while it exists.
    const engine::Handle<engine::Object> alive(dynamic_cast<engine::Object*>(&client));
    // The check tests alive before client, so the reference is not used once the client is gone.
    // If the client is no engine::Object, the cast gives null and the check is false from the
    // start. The subscription is kept in a member, so another Configure replaces it.
    _errorOccured = client.SubscribeErrorOccured([this, &client, alive](const std::string&) {
        StartRoutine(IAppFlow::Current().ShowNetworkError(
            LPClient::WasConnected(),
            [&client, alive] { return alive && client.InvalidNetworkState(); }));
    });
}
