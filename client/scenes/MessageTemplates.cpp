/*
 * Turns each system message into a MessageScreen::Show call with its text keys, buttons and
 * reaction to a press. The first two go through Auto and need no waiting caller, while
 * NetworkError is a routine its caller must run.
 */
#include "client/scenes/MessageTemplates.h"

#include <string>
#include <utility>

#include "client/net/IAppFlow.h"
#include "client/scenes/MessageScreen.h"
#include "client/ui/Locale.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Storage.h"

// The button list is empty, so the close button is what runs the restart.
void MessageTemplates::FatalError(NotificationStatus code) {
    MessageScreen::Auto(MessageScreen::Show(
        "Error", "Server_Error", {ToString(code)}, true,
        [](MessageView::EventArgs&) { IAppFlow::Current().RestartClean(); }, {}));
}

void MessageTemplates::UpdateRequired() {
    MessageScreen::Auto(MessageScreen::Show(
        "Error", "Update_Required", {}, false,
        [](MessageView::EventArgs&) {
            engine::OpenUrl(engine::Storage::Settings().GetString(StoreUrlKey, DefaultStoreUrl));
        },
        {Locale::Update()}));
}

// With neither button nor close button, the message stays until Hide below. The condition is first
// tested after the delay and the restart, so a connection back within 2 seconds still restarts the
// game.
engine::Routine MessageTemplates::NetworkError(std::function<bool()> invalidNetworkState,
                                               bool wasConnected) {
    co_await MessageScreen::Show("Error",
                                 wasConnected ? "Connection_Lost" : "Cannot_Connect_To_Server", {},
                                 false, nullptr, {});
    co_await engine::Seconds(NetworkErrorRestartDelay);
    IAppFlow::Current().RestartClean();
    co_await engine::WaitWhile(std::move(invalidNetworkState));
    MessageScreen::Hide();
}
