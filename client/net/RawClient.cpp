#include "client/net/RawClient.h"

#include <charconv>

#include "engine/platform/Log.h"

void RawClient::SetUrl(std::string url) {
    _url = std::move(url);
    _packetUrl = _url + "/packet";
    _authUrl = _url + "/auth";
    _registerUrl = _url + "/register";
}

bool RawClient::LoggedIn() const {
    return !Token().empty() && !ClientId().empty();
}

void RawClient::Send(std::string data, std::string requestName) {
    _packetBuffer.push_back(DataPacket{std::move(data), _lastId + 1, std::move(requestName)});
    _lastId = _packetBuffer.back().Id;
    _abortRequest = true;
}

void RawClient::Connect() {
    // Fetch sets Connected when it begins and clears it before it ends, so this check keeps a
    // second loop from starting beside a running one.
    if (Connected()) {
        SetConnected(true);
        return;
    }
    if (!engine::HttpClient::IsAllowedUrl(_url)) {
        OnError("Cannot connect to \"" + _url +
                "\": " + std::string(engine::HttpClient::RefusedUrlText));
        return;
    }
    StartRoutine(Fetch());
}

AuthFailStrategy RawClient::OnLogInFail(const engine::HttpRequest& response) {
    switch (response.Status()) {
        case 400:
        case 403:
            OnError("Cannot log in");
            return AuthFailStrategy::Shutdown;
        case 404:
            return AuthFailStrategy::Register;
        default:
            return AuthFailStrategy::Login;
    }
}

AuthFailStrategy RawClient::OnRegisterFail(const engine::HttpRequest& response) {
    if (response.Status() == 400 || response.Status() == 403) {
        OnError("Cannot register");
        return AuthFailStrategy::Shutdown;
    }
    return AuthFailStrategy::Register;
}

void RawClient::OnError(const std::string& text) {
    engine::Log::Error(text);
}

void RawClient::Start() {
    Connect();
}

engine::Routine RawClient::Fetch() {
    SetConnected(true);
    for (;;) {
        if (LoggedIn()) {
            co_await FetchOnce();
            continue;
        }
        const bool registering = _doRegister;
        auto request =
            _http.Post(registering ? _registerUrl : _authUrl, {}, Credentials(), TimeOut);
        co_await *request;

        bool aborted = false;
        if (IsRequestFailed(*request, aborted)) {
            if (!aborted) co_await engine::Seconds(NetworkErrorPause);
            continue;
        }
        if (request->Status() != 200) {
            const AuthFailStrategy strategy =
                registering ? OnRegisterFail(*request) : OnLogInFail(*request);
            if (strategy != AuthFailStrategy::Shutdown) {
                _doRegister = strategy == AuthFailStrategy::Register;
                // Asking the same endpoint again waits; a switch to the other one does not.
                if (registering == _doRegister) co_await engine::Seconds(_serverErrorPause.Next());
                continue;
            }
            OnError(request->Body());
            request.reset();
            SetConnected(false);
            co_return;
        }
        _serverErrorPause.Reset();
        if (registering) {
            // The account exists now: signing in again must not make another one.
            _doRegister = false;
            OnRegister(*request);
        } else {
            OnLogIn(*request);
        }
        // Notification ids count per login. Signed in again to the same one, the client goes
        // on from the last it took: the server may not have heard that it took it.
        if (ClientId() != _receivedLogin) {
            _receivedLogin = ClientId();
            _lastReceivedId = 0;
        }
        co_await FetchOnce();
    }
}

engine::Routine RawClient::FetchOnce() {
    if (!LoggedIn()) co_return;
    _abortRequest = false;
    engine::HttpHeaders headers{
        {"Token", Token()}, {"Client-Id", ClientId()}, {"Last", std::to_string(_lastReceivedId)}};
    while (!_packetBuffer.empty() && _packetBuffer.front().Id <= _lastProcessedId)
        _packetBuffer.pop_front();
    std::string body;
    if (!_packetBuffer.empty()) {
        const DataPacket& packet = _packetBuffer.front();
        headers.Add("Id", std::to_string(packet.Id));
        headers.Add("Request", packet.Request);
        body = packet.Data;
    }
    auto request = _http.Post(_packetUrl, headers, std::move(body), TimeOut);
    // Looked at as each frame starts: an answer that came during the last frame is handed up
    // before the frame's fixed steps and updates, so a battle takes a new state in that frame,
    // and a packet queued by the last frame, or by the input that starts this one, goes now.
    co_await engine::WaitWhileFromFrameStart(
        [&] { return !_abortRequest && request->keepWaiting(); });
    if (_abortRequest) {
        // A new packet is waiting: this poll is given up unread and the next one carries it.
        request->Abort();
        co_return;
    }

    bool aborted = false;
    if (IsRequestFailed(*request, aborted)) {
        if (!aborted) co_await engine::Seconds(NetworkErrorPause);
        co_return;
    }
    const int status = request->Status();
    if (status == 200) {
        _serverErrorPause.Reset();
        _lastProcessedId = ParseId(request->Header("Last"));
        if (_lastProcessedId > _lastId) ContinueAfter(_lastProcessedId);
        if (request->Body().empty()) co_return;
        const std::string name(request->Header("Notification").value_or(""));
        const uint64_t id = ParseId(request->Header("Id"));
        if (id <= _lastReceivedId) co_return;
        OnReceived(name, *request);
        _lastReceivedId = id;
    } else if (status == 403) {
        SetToken("");
    } else if (status != 0) {
        OnError(std::to_string(status) + " " + request->Body());
        co_await engine::Seconds(_serverErrorPause.Next());
    }
}

bool RawClient::IsRequestFailed(const engine::HttpRequest& request, bool& aborted) {
    switch (request.Failure()) {
        case engine::HttpFailure::None:
            return false;
        case engine::HttpFailure::Aborted:
        case engine::HttpFailure::TimedOut:
        case engine::HttpFailure::NoData:
            aborted = true;
            return true;
        case engine::HttpFailure::NetworkError:
            break;
    }
    aborted = false;
    OnError(request.ErrorText());
    return true;
}

// With packets 1 and 2 waiting and 40 processed, they become 41 and 42 and the next Send gets 43.
// With an empty queue the next Send gets 41.
void RawClient::ContinueAfter(uint64_t processedId) {
    for (DataPacket& packet : _packetBuffer)
        packet.Id = ++processedId;
    _lastId = processedId;
}

uint64_t RawClient::ParseId(std::optional<std::string_view> header) {
    uint64_t id = 0;
    const std::string_view text = header.value_or("");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character that is no digit, so the end is checked too: "17"
    // gives 17, while "17a" or a number too big for 64 bits is reported and gives 0.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        OnError("invalid server response");
        return 0;
    }
    return id;
}
