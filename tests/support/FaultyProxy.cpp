/*
 * Relays HTTP requests to an upstream server on the loopback address and injects faults picked by
 * seeded random draws. One thread runs the io_context; each accepted socket becomes a Session,
 * which reads a request, asks the shared Mischief for a plan, carries it out and reads on while
 * the client keeps the connection alive. The generator and the remembered answers are used on that
 * thread alone and need no lock, whereas the counts are guarded because callers read them from
 * outside. Destruction posts the closing work to the same thread and then joins it.
 */
#include "tests/support/FaultyProxy.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

// DropAnswer and Close look alike to the client, but differ upstream: with DropAnswer the server
// has received the request and answered it, with Close it never sees it.
enum class Plan { Forward, DropAnswer, Close, Forbidden, ServerError, Repeat };

// One mebibyte, 1048576 bytes. A larger body makes the read fail, which closes the session.
constexpr std::uint64_t MaxRequestBody = std::uint64_t{1} << 20;
// The latest answers with a notification kept for each login, to serve again.
constexpr std::size_t RememberedAnswers = 16;

// The proxy's choices, on its thread: what to do with each request, how long to hold each
// answer, and the earlier answers to serve again. Counts what it chose for any thread.
class Mischief {
public:
    // The seed fixes the sequence of draws. Sessions share the generator, so which request gets
    // which draw also depends on the order in which requests arrive.
    Mischief(std::uint16_t upstreamPort, const FaultyProxy::Settings& settings)
        : upstream(asio::ip::make_address_v4("127.0.0.1"), upstreamPort),
          _settings(settings),
          _random(settings.seed) {}

    const tcp::endpoint upstream;

    Plan Choose(const Request& request);
    std::chrono::milliseconds Delay(const Request& request);
    void Remember(const Request& request, const Response& answer);
    std::optional<Response> Earlier(const Request& request);
    FaultyProxy::Counts Injected() const;

private:
    const FaultyProxy::Faults& FaultsFor(const Request& request) const;
    // Takes a pointer to the counter's member, so one locked increment serves the different
    // counters.
    void Count(int FaultyProxy::Counts::*fault);

    const FaultyProxy::Settings _settings;
    std::mt19937_64 _random;
    // One queue per Client-Id value, oldest answer first.
    std::map<std::string, std::deque<Response>> _answers;
    mutable std::mutex _countsMutex;
    FaultyProxy::Counts _counts;
};

// One client connection: reads its requests one after another and carries out the plan drawn
// for each.
class Session : public std::enable_shared_from_this<Session> {
public:
    // The upstream socket and the timer use the client socket's executor, so the handlers of a
    // session run on the proxy's one thread.
    Session(tcp::socket socket, Mischief& mischief)
        : _client(std::move(socket)),
          _upstream(_client.get_executor()),
          _timer(_client.get_executor()),
          _mischief(mischief) {}

    void Read() {
        // A parser handles a single message, so each request needs a fresh one. The buffer is kept
        // instead, since it may already hold the first bytes of the next request.
        _parser.emplace();
        _parser->body_limit(MaxRequestBody);
        http::async_read(_client, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (error) {
                                 self->Close();
                             } else {
                                 self->OnRequest();
                             }
                         });
    }

    // Closing the sockets and cancelling the timer ends pending operations with an error. Their
    // handlers may then call this again, which is harmless because errors are ignored here.
    void Close() {
        beast::error_code ignored;
        _timer.cancel();
        _upstream.close(ignored);
        _client.shutdown(tcp::socket::shutdown_both, ignored);
        _client.close(ignored);
    }

private:
    void OnRequest() {
        _request = _parser->release();
        // Must be read before Forward, which overwrites the flag in the request with false.
        _keepAlive = _request.keep_alive();
        switch (_mischief.Choose(_request)) {
            case Plan::Close:
                Close();
                return;
            case Plan::Forbidden:
                Answer(Refusal(http::status::forbidden));
                return;
            case Plan::ServerError:
                Answer(Refusal(http::status::internal_server_error));
                return;
            case Plan::Repeat:
                // A client without a remembered answer has its request forwarded; Earlier has
                // already counted it that way.
                if (std::optional<Response> earlier = _mischief.Earlier(_request)) {
                    Answer(std::move(*earlier));
                    return;
                }
                Forward(false);
                return;
            case Plan::Forward:
                Forward(false);
                return;
            case Plan::DropAnswer:
                Forward(true);
                return;
        }
    }

    static Response Refusal(http::status status) {
        Response response{status, 11};
        response.set(http::field::content_type, "text/plain");
        response.body() = "refused by the proxy";
        return response;
    }

    // One fresh upstream connection per request, closed by the server after its answer.
    void Forward(bool dropAnswer) {
        _request.keep_alive(false);
        // The connect call reopens the socket, which was closed after the previous request.
        // Failure here or while writing closes the client connection without an answer.
        _upstream.async_connect(
            _mischief.upstream, [self = shared_from_this(), dropAnswer](beast::error_code error) {
                if (error) return self->Close();
                http::async_write(self->_upstream, self->_request,
                                  [self, dropAnswer](beast::error_code error, std::size_t) {
                                      if (error) return self->Close();
                                      self->ReadUpstream(dropAnswer);
                                  });
            });
    }

    void ReadUpstream(bool dropAnswer) {
        // Both are reused between requests, so leftovers of the last answer must go before the
        // next is read.
        _upstreamBuffer.clear();
        _answer = {};
        http::async_read(
            _upstream, _upstreamBuffer, _answer,
            [self = shared_from_this(), dropAnswer](beast::error_code error, std::size_t) {
                beast::error_code ignored;
                self->_upstream.close(ignored);
                // The drop happens only after the answer has been read in full, so the server is
                // done with the request by then.
                if (error || dropAnswer) return self->Close();
                // Has to come before the move on the next line, which would leave nothing to
                // remember.
                self->_mischief.Remember(self->_request, self->_answer);
                self->Answer(std::move(self->_answer));
            });
    }

    void Answer(Response response) {
        // The write is asynchronous, so the response is kept in a member that outlives this call.
        _response = std::move(response);
        // Restores the client's own choice, since the upstream exchange was made without
        // keep-alive. The headers for the body length are then set afresh, which refusals also
        // rely on.
        _response.keep_alive(_keepAlive);
        _response.prepare_payload();
        _timer.expires_after(_mischief.Delay(_request));
        _timer.async_wait([self = shared_from_this()](beast::error_code error) {
            // Close cancelled the wait, so there is no open connection to write to.
            if (error) return;
            http::async_write(self->_client, self->_response,
                              [self](beast::error_code error, std::size_t) {
                                  if (error || !self->_keepAlive) return self->Close();
                                  self->Read();
                              });
        });
    }

    tcp::socket _client;
    tcp::socket _upstream;
    asio::steady_timer _timer;
    Mischief& _mischief;
    beast::flat_buffer _buffer;
    beast::flat_buffer _upstreamBuffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    Request _request;
    bool _keepAlive = true;
    Response _answer;
    Response _response;
};

}  // namespace

class FaultyProxy::Impl {
public:
    // Port 0 lets the system pick a free port, which is then read back from the acceptor. The
    // first accept is queued before the thread starts, because run returns at once when there is
    // no work.
    Impl(std::uint16_t upstreamPort, Settings settings)
        : _mischief(upstreamPort, settings),
          _acceptor(_io, {asio::ip::make_address_v4("127.0.0.1"), 0}),
          _port(_acceptor.local_endpoint().port()) {
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }
    ~Impl();

    std::uint16_t Port() const { return _port; }
    Counts Injected() const { return _mischief.Injected(); }

private:
    void Accept();

    // The order of members matters: sessions hold a reference to this object, so it is built
    // before the io_context and destroyed after it.
    Mischief _mischief;
    asio::io_context _io;
    tcp::acceptor _acceptor;
    const std::uint16_t _port;
    bool _stopping = false;
    // Weak pointers let the destructor reach live sessions without keeping finished ones in
    // memory.
    std::vector<std::weak_ptr<Session>> _sessions;
    std::thread _thread;
};

FaultyProxy::Impl::~Impl() {
    // Once every socket and timer is closed nothing is left to do and the thread's run returns.
    asio::post(_io, [this] {
        _stopping = true;
        beast::error_code ignored;
        _acceptor.close(ignored);
        for (const auto& weak : _sessions) {
            if (const auto session = weak.lock()) session->Close();
        }
    });
    _thread.join();
}

void FaultyProxy::Impl::Accept() {
    _acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        // Returning without a new accept leaves the acceptor with no pending work, which lets run
        // come to an end.
        if (error || _stopping) return;
        // Finished sessions are dropped at each new connection, so the list does not grow with the
        // number of past ones.
        std::erase_if(_sessions, [](const auto& weak) { return weak.expired(); });
        auto session = std::make_shared<Session>(std::move(socket), _mischief);
        _sessions.push_back(session);
        session->Read();
        Accept();
    });
}

const FaultyProxy::Faults& Mischief::FaultsFor(const Request& request) const {
    // The target must match exactly; other paths use the sign-in faults.
    return request.target() == "/packet" ? _settings.packet : _settings.signIn;
}

Plan Mischief::Choose(const Request& request) {
    const FaultyProxy::Faults& faults = FaultsFor(request);
    struct Chance {
        double chance;
        Plan plan;
        int FaultyProxy::Counts::*count;
    };
    // A repeat is counted once there is an earlier answer to serve.
    const Chance chances[] = {
        {faults.dropAnswer, Plan::DropAnswer, &FaultyProxy::Counts::droppedAnswers},
        {faults.closeBeforeForwarding, Plan::Close, &FaultyProxy::Counts::closedConnections},
        {faults.forbidden, Plan::Forbidden, &FaultyProxy::Counts::forbidden},
        {faults.serverError, Plan::ServerError, &FaultyProxy::Counts::serverErrors},
        {faults.repeat, Plan::Repeat, nullptr},
    };
    // One draw is shared by the chances, each taking its own slice of the range from 0 to 1. With
    // dropAnswer 0.1 and closeBeforeForwarding 0.2, a draw of 0.25 misses the first, becomes 0.15
    // and falls into the second. The slices should add up to at most 1, or the later ones are cut
    // short.
    double draw = std::uniform_real_distribution<double>(0, 1)(_random);
    for (const Chance& chance : chances) {
        if (draw < chance.chance) {
            if (chance.count) Count(chance.count);
            return chance.plan;
        }
        draw -= chance.chance;
    }
    Count(&FaultyProxy::Counts::forwarded);
    return Plan::Forward;
}

std::chrono::milliseconds Mischief::Delay(const Request& request) {
    const FaultyProxy::Faults& faults = FaultsFor(request);
    const bool longDelay = std::bernoulli_distribution(faults.longDelayChance)(_random);
    // Counted in addition to the plan, so one request can raise two counters.
    if (longDelay) Count(&FaultyProxy::Counts::longDelays);
    const auto limit = longDelay ? faults.longDelay : faults.shortDelay;
    // Both ends are included and the range starts at 0 for long delays too, so a long delay may
    // turn out short.
    return std::chrono::milliseconds(
        std::uniform_int_distribution<std::int64_t>(0, limit.count())(_random));
}

void Mischief::Remember(const Request& request, const Response& answer) {
    // Only successful answers that carry a Notification header are worth serving again.
    if (answer.result() != http::status::ok || answer.find("Notification") == answer.end()) return;
    auto& answers = _answers[std::string(request["Client-Id"])];
    answers.push_back(answer);
    // The seventeenth answer pushes out the oldest.
    if (answers.size() > RememberedAnswers) answers.pop_front();
}

std::optional<Response> Mischief::Earlier(const Request& request) {
    const auto found = _answers.find(std::string(request["Client-Id"]));
    if (found == _answers.end() || found->second.empty()) {
        Count(&FaultyProxy::Counts::forwarded);
        return std::nullopt;
    }
    Count(&FaultyProxy::Counts::repeated);
    const auto& answers = found->second;
    // The upper bound is inclusive, hence the minus one; the check above rules out an empty queue.
    // A copy is returned, so the same answer can be repeated later.
    return answers[std::uniform_int_distribution<std::size_t>(0, answers.size() - 1)(_random)];
}

FaultyProxy::Counts Mischief::Injected() const {
    std::lock_guard lock(_countsMutex);
    return _counts;
}

void Mischief::Count(int FaultyProxy::Counts::*fault) {
    std::lock_guard lock(_countsMutex);
    ++(_counts.*fault);
}

FaultyProxy::FaultyProxy(std::uint16_t upstreamPort, Settings settings)
    : _impl(std::make_unique<Impl>(upstreamPort, settings)) {}

// Defined here, where Impl is a complete type, as the unique_ptr needs to delete it.
FaultyProxy::~FaultyProxy() = default;

std::string FaultyProxy::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_impl->Port());
}

FaultyProxy::Counts FaultyProxy::Injected() const {
    return _impl->Injected();
}
