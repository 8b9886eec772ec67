/*
 * Serves the endpoints /auth, /register and /packet from memory. A request is recorded first, then
 * a scripted reply for its target wins over the built-in answer. The tokens handed out by /auth
 * and /register are what /packet checks before it takes a packet and delivers the oldest
 * unconfirmed notification. Test calls and the HTTP handler share this state under one mutex.
 * Answer holds it for the whole request, so the helpers it calls must not lock it again.
 */
#include "tests/client/net/FakeGameServer.h"

#include <charconv>

#include "protocol/json/Json.h"
#include "protocol/records/AuthData.h"
#include "protocol/records/CredentialsData.h"
#include "protocol/records/RegisterData.h"

namespace {

// Gives 0 for a missing, non-numeric or overflowing header, since from_chars then leaves id
// untouched. Callers treat 0 as "no id".
uint64_t HeaderId(const engine::HttpHeaders& headers, std::string_view name) {
    const std::string_view text = headers.Find(name).value_or("");
    uint64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

}  // namespace

FakeGameServer::FakeGameServer() : _http([this](const auto& request) { return Answer(request); }) {}

void FakeGameServer::AddAccount(const std::string& clientId, const std::string& password) {
    std::lock_guard lock(_mutex);
    _accounts[clientId] = password;
}

void FakeGameServer::Push(std::string name, std::string body) {
    std::lock_guard lock(_mutex);
    // Ids start at 1, so a poll without a Last header, read as 0, confirms nothing.
    _outbox.push_back({++_lastNotificationId, std::move(name), std::move(body)});
}

void FakeGameServer::Script(const std::string& target, Reply reply) {
    std::lock_guard lock(_mutex);
    _scripts[target].push_back(std::move(reply));
}

void FakeGameServer::RevokeTokens() {
    std::lock_guard lock(_mutex);
    // Accounts stay, so a client can still get a new token through /auth.
    _tokens.clear();
}

void FakeGameServer::SetParkDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(_mutex);
    _parkDelay = delay;
}

std::vector<FakeGameServer::Seen> FakeGameServer::Requests(const std::string& target) const {
    std::lock_guard lock(_mutex);
    std::vector<Seen> found;
    for (const Seen& seen : _requests) {
        if (seen.target == target) found.push_back(seen);
    }
    return found;
}

std::vector<FakeGameServer::Packet> FakeGameServer::Received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

std::vector<std::string> FakeGameServer::IssuedSecrets() const {
    std::lock_guard lock(_mutex);
    return _secrets;
}

FakeGameServer::Reply FakeGameServer::Answer(const ScriptedHttpServer::Request& request) {
    std::lock_guard lock(_mutex);
    _requests.push_back(
        {request.target, request.headers, request.body, std::chrono::steady_clock::now()});
    // A used-up script leaves its empty queue in the map, hence the second check before front().
    if (auto script = _scripts.find(request.target);
        script != _scripts.end() && !script->second.empty()) {
        Reply reply = std::move(script->second.front());
        script->second.pop_front();
        // Poll is bypassed here, so the token is not checked and no notification is confirmed.
        if (request.target == "/packet") TakePacket(request);
        return reply;
    }
    if (request.target == "/auth") return Auth(request.body);
    if (request.target == "/register") return Register();
    if (request.target == "/packet") return Poll(request);
    return Reply{404, {}, "no such endpoint"};
}

FakeGameServer::Reply FakeGameServer::Auth(const std::string& body) {
    CredentialsData credentials;
    if (!Json<CredentialsData>::Read(body, credentials).Ok()) return Reply{400, {}, "bad body"};
    const auto account = _accounts.find(credentials.ClientId);
    if (account == _accounts.end() || account->second != credentials.Password)
        return Reply{401, {}, "unknown account"};
    const std::string token = "tk-91c2-" + std::to_string(++_issued);
    // Auth and Register share the counter, so a token from one never equals a token from the
    // other.
    _tokens.insert(token);
    _secrets.push_back(token);
    return Reply{200, {}, Json<AuthData>::Write(AuthData{token})};
}

FakeGameServer::Reply FakeGameServer::Register() {
    const int n = ++_issued;
    RegisterData account{"client-" + std::to_string(n), "pw-7f3a-" + std::to_string(n),
                         "tk-91c2-" + std::to_string(n)};
    _accounts[account.ClientId] = account.Password;
    _tokens.insert(account.Token);
    _secrets.push_back(account.Password);
    _secrets.push_back(account.Token);
    return Reply{200, {}, Json<RegisterData>::Write(account)};
}

FakeGameServer::Reply FakeGameServer::Poll(const ScriptedHttpServer::Request& request) {
    // Checked before the packet is taken, so a refused packet can be sent again under the same id.
    if (!_tokens.contains(std::string(request.headers.Find("Token").value_or(""))))
        return Reply{403, {}, "token expired"};
    TakePacket(request);
    const uint64_t confirmed = HeaderId(request.headers, "Last");
    // A notification stays queued until confirmed, so a lost answer is repeated by the next poll.
    // With 1, 2 and 3 queued, Last 2 leaves only 3.
    while (!_outbox.empty() && _outbox.front().id <= confirmed)
        _outbox.pop_front();
    const std::string last = std::to_string(_received.empty() ? 0 : _received.back().id);
    if (_outbox.empty()) return Reply{200, {{"Last", last}}, "", _parkDelay};
    const Notification& next = _outbox.front();
    return Reply{200,
                 {{"Last", last}, {"Notification", next.name}, {"Id", std::to_string(next.id)}},
                 next.body};
}

void FakeGameServer::TakePacket(const ScriptedHttpServer::Request& request) {
    const uint64_t id = HeaderId(request.headers, "Id");
    // Keeps _received strictly increasing: after id 3, a repeated 3 is ignored, while 5 is taken
    // despite the gap.
    if (id == 0 || (!_received.empty() && id <= _received.back().id)) return;
    _received.push_back(
        {id, std::string(request.headers.Find("Request").value_or("")), request.body});
}
