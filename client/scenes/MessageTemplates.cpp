/*
 * Words the system messages and decides what a press on each does, leaving the display to
 * MessageScreen. Apart from NetworkError, which the caller runs as a routine, they go through Auto
 * and return before the message is up. The strings are localisation keys, while button labels are
 * passed already translated.
 */
#include "client/scenes/MessageTemplates.h"

#include <string>
#include <utility>

#include "client/net/ClientConfigurator.h"
#include "client/net/IAppFlow.h"
#include "client/scenes/MessageScreen.h"
#include "client/ui/Locale.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Storage.h"

// There is no button but the close one, so whichever way it is pressed the callback restarts the
// game.
void MessageTemplates::FatalError(NotificationStatus code) {
    MessageScreen::Auto(MessageScreen::Show(
        "Error", "Server_Error", {ToString(code)}, true,
        [](MessageView::EventArgs&) { IAppFlow::Current().RestartClean(); }, {}));
}

void MessageTemplates::UpdateRequired() {
    MessageScreen::Auto(MessageScreen::Show(
        "Error", "Update_Required", {}, false,
        [](MessageView::EventArgs&) {
            // The stored address wins; the default serves when the setting is absent.
            engine::OpenUrl(engine::Storage::Settings().GetString(StoreUrlKey, DefaultStoreUrl));
        },
        {Locale::Update()}));
}

engine::Routine MessageTemplates::NetworkError(std::function<bool()> invalidNetworkState,
                                               bool wasConnected) {
    // The local server is tested first, so wasConnected matters only for a remote one.
    const char* text = ClientConfigurator::Instance().LocalServer() ? "Local_Server_Not_Answering"
                       : wasConnected                               ? "Connection_Lost"
                                                                    : "Cannot_Connect_To_Server";
    // Ends once the message is up, so the delay counts from then.
    co_await MessageScreen::Show("Error", text, {}, false, nullptr, {});
    co_await engine::Seconds(NetworkErrorRestartDelay);
    IAppFlow::Current().RestartClean();
    co_await engine::WaitWhile(std::move(invalidNetworkState));
    MessageScreen::Hide();
}

void MessageTemplates::SettingsNotSaved() {
    MessageScreen::Auto(
        MessageScreen::Show("Error", "Settings_Not_Saved", {}, true, nullptr, {Locale::Ok()}));
}

void MessageTemplates::PurchaseNotAccepted() {
    MessageScreen::Auto(
        MessageScreen::Show("Error", "Purchase_Not_Accepted", {}, true, nullptr, {Locale::Ok()}));
}

// Neither a close button nor others, so the player has nothing to press.
void MessageTemplates::AccountCannotBeKept() {
    MessageScreen::Auto(
        MessageScreen::Show("Error", "Account_Cannot_Be_Kept", {}, false, nullptr, {}));
}

void MessageTemplates::LocalServerCannotStart(const std::string& why) {
    MessageScreen::Auto(
        MessageScreen::Show("Error", "Local_Server_Cannot_Start", {why}, false, nullptr, {}));
}
