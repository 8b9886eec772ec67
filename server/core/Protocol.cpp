/*
 * Turns HTTP requests into outcomes for the three endpoints. Handle picks the endpoint; sign-in
 * and registration check their throttle at once and return a closure that does the hashing and
 * database work later, on another thread. A packet is checked against its token, acknowledges what
 * the client has taken, and runs through Process in one transaction before it becomes a poll,
 * which Answer ends later. Ids and new accounts are told to clients only after the commit behind
 * them is durable.
 */
#include "server/core/Protocol.h"

#include <charconv>

#include "protocol/json/Json.h"
#include "protocol/records/AuthData.h"
#include "protocol/records/CredentialsData.h"
#include "protocol/records/RegisterData.h"
#include "server/core/AccountStore.h"
#include "server/core/Database.h"
#include "server/core/IGameService.h"
#include "server/core/SecureRandom.h"
#include "server/core/ServerSettings.h"
#include "server/core/Sessions.h"
#include "server/core/TokenStore.h"
#include "server/core/Transaction.h"

namespace server {
namespace http = boost::beast::http;

namespace {

HttpResponse Reply(http::status status, std::string text = {}) {
    HttpResponse response{status, 11};
    if (!text.empty()) response.set(http::field::content_type, "text/plain");
    response.body() = std::move(text);
    return response;
}

template <typename T>
HttpResponse JsonReply(const T& record) {
    HttpResponse response{http::status::ok, 11};
    response.set(http::field::content_type, "application/json");
    response.body() = Json<T>::Write(record);
    return response;
}

// The view points into the request, so it must not outlive it.
std::optional<std::string_view> Header(const HttpRequest& request, std::string_view name) {
    const auto found = request.find(boost::beast::string_view(name.data(), name.size()));
    if (found == request.end()) return std::nullopt;
    return std::string_view(found->value().data(), found->value().size());
}

// The whole text has to be a number that fits 64 bits: "12" gives 12, while "12a", "-1", an empty
// text and 2 to the power 64 give nothing.
std::optional<std::uint64_t> ParseUnsigned(std::optional<std::string_view> text) {
    std::uint64_t value = 0;
    if (!text || text->empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

HttpResponse TooMany(std::chrono::seconds wait) {
    HttpResponse response = Reply(http::status::too_many_requests, "too many tries");
    // Retry-After counts whole seconds, and 0 would invite an immediate retry, so a wait of 0 is
    // sent as 1.
    response.set(http::field::retry_after, std::to_string(std::max<std::int64_t>(1, wait.count())));
    return response;
}

}  // namespace

Protocol::Protocol(const ServerSettings& settings, Database& db, AccountStore& accounts,
                   TokenStore& tokens, Sessions& sessions, IGameService* service)
    : _settings(settings),
      _db(db),
      _accounts(accounts),
      _tokens(tokens),
      _sessions(sessions),
      _service(service),
      _registrations(settings.Registrations),
      _failedSignIns(settings.FailedSignIns) {}

Protocol::Outcome Protocol::Handle(const HttpRequest& request, std::string_view address) {
    const std::string_view target(request.target().data(), request.target().size());
    // The path is checked before the method, so an unknown path gives 404 even for a GET, and a
    // known one gives 405 with the allowed method.
    if (target != "/auth" && target != "/register" && target != "/packet") {
        return Reply(http::status::not_found, "no such endpoint");
    }
    if (request.method() != http::verb::post) {
        HttpResponse response = Reply(http::status::method_not_allowed, "only POST");
        response.set(http::field::allow, "POST");
        return response;
    }
    if (target == "/auth") return Authenticate(request.body(), std::string(address));
    if (target == "/register") return Register(address);
    return Packet(request);
}

HttpResponse Protocol::Answer(const std::string& login,
                              const std::optional<Notification>& notification) {
    HttpResponse response{http::status::ok, 11};
    // Read when the answer is made, not when the poll began, so it also covers requests processed
    // while the poll waited.
    response.set("Last", std::to_string(_sessions.LastRequestId(login)));
    if (notification) {
        response.set("Notification", notification->Name);
        response.set("Id", std::to_string(notification->Id));
        response.set(http::field::content_type, "application/json");
        response.body() = notification->Body;
    }
    return response;
}

Protocol::Outcome Protocol::Authenticate(std::string body, std::string address) {
    // Only asks whether the address may try; the allowance is used up in CheckPassword when a
    // password is wrong, so successful sign-ins cost nothing.
    if (!_failedSignIns.Allows(address)) return TooMany(_failedSignIns.Wait(address));
    // The closure owns its copies of the body and the address, because it may run after the
    // request is gone.
    return [this, body = std::move(body), address = std::move(address)] {
        return CheckPassword(body, address);
    };
}

HttpResponse Protocol::CheckPassword(const std::string& body, const std::string& address) {
    CredentialsData credentials;
    const JsonStatus read = Json<CredentialsData>::Read(body, credentials);
    if (!read.Ok()) return Reply(http::status::bad_request, read.Error());
    if (credentials.ClientId.empty()) return Reply(http::status::unauthorized, "no login");

    std::optional<Account> account;
    {
        // The transaction ends before the password is compared: scrypt is slow on purpose, and
        // holding the database through it would stall every other request.
        Transaction transaction(_db);
        account = _accounts.Find(credentials.ClientId);
        transaction.Commit();
    }
    if (!account) return Reply(http::status::unauthorized, "unknown login");
    if (!account->Password.Matches(credentials.Password)) {
        _failedSignIns.Take(address);
        return Reply(http::status::forbidden, "wrong password");
    }
    // The last processed id is told only once it is sure to stay.
    if (!_db.WaitForCommits()) return Reply(http::status::service_unavailable, "disk failure");
    // Brings the session up to the stored id, so that the next answer's Last header is right even
    // when the session has not seen this login since the server started.
    _sessions.RaiseLastRequestId(credentials.ClientId, account->LastRequestId);
    return JsonReply(AuthData{_tokens.Issue(credentials.ClientId)});
}

Protocol::Outcome Protocol::Register(std::string_view address) {
    // Unlike a sign-in, each registration uses up the allowance before any work is done, whether
    // or not it succeeds later.
    if (!_registrations.Take(address)) return TooMany(_registrations.Wait(address));
    return [this] { return MakeAccount(); };
}

HttpResponse Protocol::MakeAccount() {
    RegisterData data;
    data.ClientId = SecureRandom::Guid();
    // 16 random bytes, so 32 hexadecimal digits. The plain password exists only in this reply; the
    // account keeps the hash.
    data.Password = SecureRandom::Hex(16);
    // Hashed before the transaction opens, so that the database is not held meanwhile.
    const PasswordHash hash = PasswordHash::Make(data.Password, _settings.PasswordCost);
    {
        Transaction transaction(_db);
        _accounts.Create(data.ClientId, hash);
        transaction.Commit();
    }
    // The client gets its login only when a crash can no longer lose the account.
    if (!_db.WaitForCommits()) return Reply(http::status::service_unavailable, "disk failure");
    data.Token = _tokens.Issue(data.ClientId);
    return JsonReply(data);
}

Protocol::Outcome Protocol::Packet(const HttpRequest& request) {
    const std::string login(Header(request, "Client-Id").value_or(""));
    if (!_tokens.Check(Header(request, "Token").value_or(""), login)) {
        return Reply(http::status::forbidden, "unknown or expired token");
    }
    const std::optional<std::uint64_t> last = ParseUnsigned(Header(request, "Last"));
    if (!last) return Reply(http::status::bad_request, "header Last is not a number");
    const std::optional<std::string_view> idText = Header(request, "Id");
    const std::optional<std::string_view> name = Header(request, "Request");
    const std::optional<std::uint64_t> id = ParseUnsigned(idText);
    // Id and Request come together or not at all: with neither, the packet is a plain poll. An Id
    // that is present but not a number is refused too, rather than taken for a missing one.
    if (idText.has_value() != name.has_value() || (idText && !id)) {
        return Reply(http::status::bad_request, "a packet needs a numeric Id and a Request");
    }

    // Done before the request runs, so that what the client has already taken is settled before
    // new notifications are queued.
    _sessions.Acknowledge(login, *last);
    // A packet already processed is answered at once, so that the client learns without
    // waiting for the hold time how far the server has got: a new run of the game numbers its
    // requests from 1 again and moves them up past that.
    if (id) {
        switch (Process(login, *id, *name, request.body())) {
            case Processing::Done:
                break;
            case Processing::Repeat:
                return Answer(login, std::nullopt);
            case Processing::TooFarAhead:
                return Reply(http::status::bad_request, "header Id is too far ahead");
        }
    }
    // Reached by a plain poll and by a request just processed: both wait for a notification newer
    // than Last.
    return PendingPoll{login, *last};
}

Protocol::Processing Protocol::Process(const std::string& login, std::uint64_t id,
                                       std::string_view name, std::string_view body) {
    // The id check, the service's work and the new id share this transaction, so a request cannot
    // take effect without being marked, or be marked without taking effect.
    Transaction transaction(_db);
    const std::uint64_t processed = _accounts.LastRequestId(login);
    // Also keeps the subtraction below from wrapping around, since id is greater than processed
    // from here on.
    if (id <= processed) return Processing::Repeat;
    // With 5 processed, the highest id accepted is 5 + 2 to the power 32. Gaps within that range
    // are allowed, and the skipped ids then count as processed.
    if (id - processed > MaxIdStep) return Processing::TooFarAhead;
    // First, so that the answers the notifications end already tell the id.
    _db.AfterCommit([this, login, id] { _sessions.RaiseLastRequestId(login, id); });
    // Without a service the request does nothing, but its id is still recorded.
    if (_service) _service->OnRequest(login, id, name, body);
    _accounts.SetLastRequestId(login, id);
    transaction.Commit();
    return Processing::Done;
}

}  // namespace server
