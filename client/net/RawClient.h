#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "client/net/AuthFailStrategy.h"
#include "client/net/DataPacket.h"
#include "client/net/RetryPause.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/http/HttpClient.h"
#include "engine/platform/http/HttpRequest.h"

// The bottom of the connection to the game server: keeps one long poll waiting at the server,
// carries the queued request bodies one per poll until the server confirms them, and hands
// each new notification body up once. It knows nothing of what the bodies hold.
class RawClient : public engine::Component {
public:
    // Seconds that every HTTP request may take.
    int TimeOut = 15;

    // Also derives the packet, auth and register endpoints.
    virtual void SetUrl(std::string url);
    const std::string& Url() const { return _url; }
    virtual std::string ClientId() const { return _clientId; }
    virtual void SetClientId(std::string value) { _clientId = std::move(value); }
    virtual bool LoggedIn() const;
    virtual bool Connected() const { return _connected; }
    virtual void SetConnected(bool value) { _connected = value; }
    // Queues a request body; it stays queued, whatever the connection does, until a poll's
    // answer confirms it.
    virtual void Send(std::string data, std::string requestName);
    virtual std::string Token() const { return _token; }
    virtual void SetToken(std::string value) { _token = std::move(value); }
    // Starts the connection loop; on a running loop only sets Connected again. A base URL that
    // HttpClient refuses is reported and nothing starts.
    virtual void Connect();

protected:
    virtual AuthFailStrategy OnLogInFail(const engine::HttpRequest& response);
    virtual void OnLogIn(const engine::HttpRequest& response) = 0;
    virtual void OnRegister(const engine::HttpRequest& response) = 0;
    // The body of both authentication requests.
    virtual std::string Credentials() const = 0;
    virtual AuthFailStrategy OnRegisterFail(const engine::HttpRequest& response);
    virtual void OnError(const std::string& text);
    virtual void OnReceived(const std::string& notificationName,
                            const engine::HttpRequest& response) = 0;
    void Start() override;
    virtual engine::Routine Fetch();
    // One poll of the packet endpoint.
    virtual engine::Routine FetchOnce();

    // True for an aborted, timed-out or empty exchange (`aborted` set) and for a network
    // error (reported here); an answer with any status is no failure.
    bool IsRequestFailed(const engine::HttpRequest& request, bool& aborted);

private:
    static constexpr float NetworkErrorPause = 2.0f;

    // A poll answer's "Last" or "Id" header; 0, reported, when it is missing or no number.
    uint64_t ParseId(std::optional<std::string_view> header);
    // The server counts a login's requests across runs of the game, and each run numbers its
    // own from 1: ids the server has processed beyond the last one sent in this run are an
    // earlier run's, so the packets still waiting move up past them.
    void ContinueAfter(uint64_t processedId);

    engine::HttpClient _http;
    std::string _clientId;
    std::string _token;
    bool _connected = false;
    std::deque<DataPacket> _packetBuffer;
    bool _doRegister = false;
    std::string _url;
    std::string _packetUrl;
    std::string _authUrl;
    std::string _registerUrl;
    uint64_t _lastId = 0;
    uint64_t _lastProcessedId = 0;
    uint64_t _lastReceivedId = 0;
    // The login whose notification ids _lastReceivedId counts.
    std::string _receivedLogin;
    bool _abortRequest = false;
    // Between answers with an error status, of the sign-in or of a poll.
    RetryPause _serverErrorPause;
};
