/*
 * Decides what a failed sign-in leads to and keeps account problems apart from network errors.
 * OnLogInFail picks the next step for RawClient's loop, and the flag it sets makes OnError bypass
 * the error event until a new Connect.
 */
#include "client/net/LPClientImpl.h"

#include "client/net/LPClient.h"

#include "client/net/IAppFlow.h"
#include "engine/platform/Log.h"

void LPClientImpl::Connect() {
    // A running loop keeps the flag; only a stopped one starts afresh.
    if (!Connected()) _stoppedForAccount = false;
    JsonClient::Connect();
}

AuthFailStrategy LPClientImpl::OnLogInFail(const engine::HttpRequest& response) {
    switch (response.Status()) {
        case 400:
        case 403:
            // Set before OnError, so this message and the answer body that the loop reports on
            // Shutdown are only logged.
            _stoppedForAccount = true;
            OnError("Cannot log in: the server refused the account saved on this device");
            IAppFlow::Current().ShowSignInRefused();
            return AuthFailStrategy::Shutdown;
        case 401:
            if (_clientConfigurator.RegisterInNeeded()) return AuthFailStrategy::Register;
            _stoppedForAccount = true;
            OnError("Cannot register: this device cannot keep an account");
            IAppFlow::Current().ShowAccountCannotBeKept();
            return AuthFailStrategy::Shutdown;
        default:
            // Other statuses, such as 500, repeat the sign-in after a pause.
            return AuthFailStrategy::Login;
    }
}

void LPClientImpl::OnError(const std::string& text) {
    // Only logged: the application flow tells the player what happened to the account.
    if (_stoppedForAccount) {
        RawClient::OnError(text);
        return;
    }
    JsonClient::OnError(text);
}

void LPClientImpl::OnReceived(const std::string& notificationName,
                              const engine::HttpRequest& response) {
    JsonClient::OnReceived(notificationName, response);
    // Set after the handlers ran, so those of the first notification still see false.
    ClientContext::Get<LPClient::State>().wasConnected = true;
}
