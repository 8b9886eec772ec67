#include "client/net/LPClientImpl.h"

#include "client/net/LPClient.h"

AuthFailStrategy LPClientImpl::OnLogInFail(const engine::HttpRequest& response) {
    switch (response.Status()) {
        case 400:
        case 403:
            OnError("Cannot log in");
            return AuthFailStrategy::Shutdown;
        case 401:
            return _clientConfigurator.RegisterInNeeded() ? AuthFailStrategy::Register
                                                          : AuthFailStrategy::Shutdown;
        default:
            return AuthFailStrategy::Login;
    }
}

void LPClientImpl::OnReceived(const std::string& notificationName,
                              const engine::HttpRequest& response) {
    JsonClient::OnReceived(notificationName, response);
    ClientContext::Get<LPClient::State>().wasConnected = true;
}
