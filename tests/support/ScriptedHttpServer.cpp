/*
 * Runs a small HTTP server on one background thread, where the socket work, the timers and the
 * handler calls happen, so sessions need no locks. Impl accepts connections and starts a Session
 * for each; a session goes from Read to Respond, through a timer wait, to Act, and back to Read
 * while the connection is kept alive. Pending callbacks own their session through a shared
 * pointer, so a session with nothing pending disappears and its socket closes with it. The
 * destructor closes the sockets on that same thread, which lets its run end.
 */
#include "tests/support/ScriptedHttpServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <optional>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// 64 MiB, or 67,108,864 bytes. A larger body makes the read fail, and the connection then ends
// without a reply.
constexpr std::uint64_t MaxRequestBody = std::uint64_t{64} * 1024 * 1024;

// One connection: reads requests one after another and carries out the handler's replies.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, const ScriptedHttpServer::Handler& handler, int id)
        : _socket(std::move(socket)), _timer(_socket.get_executor()), _handler(handler), _id(id) {}

    // A parser takes one message only, so each request gets a new one. The buffer stays, as it may
    // already hold the first bytes of the next request.
    void Read() {
        _parser.emplace();
        _parser->body_limit(MaxRequestBody);
        http::async_read(_socket, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (!error) self->Respond();
                         });
    }

    void Close() {
        beast::error_code ignored;
        // A reply still waiting out its delay is given up: the cancelled wait reports an error, so
        // Act is not called.
        _timer.cancel();
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
    }

private:
    void Respond() {
        const auto& message = _parser->get();
        ScriptedHttpServer::Request request{std::string(message.method_string()),
                                            std::string(message.target()),
                                            {},
                                            message.body(),
                                            _id};
        for (const auto& field : message)
            request.headers.Add(std::string(field.name_string()), std::string(field.value()));
        _reply = _handler(request);

        // Cleared first, or headers of the previous reply on this connection would be sent again.
        _response = {};
        _response.version(11);
        _response.result(static_cast<unsigned>(_reply.status));
        for (const auto& [name, value] : _reply.headers)
            _response.insert(name, value);
        _response.body() = _reply.body;
        _response.keep_alive(message.keep_alive());
        _response.prepare_payload();

        _timer.expires_after(_reply.delay);
        _timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Act();
        });
    }

    void Act() {
        auto self = shared_from_this();
        switch (_reply.action) {
            case ScriptedHttpServer::Action::Answer:
                http::async_write(_socket, _response, [self](beast::error_code error, std::size_t) {
                    if (error) return;
                    if (self->_response.keep_alive()) {
                        self->Read();
                    } else {
                        self->Close();
                    }
                });
                break;
            case ScriptedHttpServer::Action::Close:
                Close();
                break;
            case ScriptedHttpServer::Action::CloseAfterHeaders:
                // The headers already carry the Content-Length of the whole body, so the client
                // can tell that the body is missing.
                _serializer.emplace(_response);
                http::async_write_header(_socket, *_serializer,
                                         [self](beast::error_code, std::size_t) { self->Close(); });
                break;
            case ScriptedHttpServer::Action::Hang:
                // Reading on only notices the client leaving.
                Read();
                break;
        }
    }

    tcp::socket _socket;
    asio::steady_timer _timer;
    // Refers to Impl's handler, which is declared before the io_context there and so outlives the
    // callbacks that hold sessions.
    const ScriptedHttpServer::Handler& _handler;
    const int _id;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    ScriptedHttpServer::Reply _reply;
    http::response<http::string_body> _response;
    std::optional<http::response_serializer<http::string_body>> _serializer;
};

}  // namespace

class ScriptedHttpServer::Impl {
public:
    // Port 0 lets the system choose a free port, which is then read back from the acceptor. The
    // first accept is queued before the thread starts, since run returns at once when it has no
    // work.
    explicit Impl(Handler handler)
        : _handler(std::move(handler)),
          _acceptor(_io, {asio::ip::make_address_v4("127.0.0.1"), 0}),
          _port(_acceptor.local_endpoint().port()) {
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }

    ~Impl() {
        // Once every socket is closed nothing is left to do and the thread's run returns.
        asio::post(_io, [this] {
            // Set and read on the server's thread, so a plain bool is enough. A connection
            // accepted just before is then dropped in Accept.
            _stopping = true;
            beast::error_code ignored;
            _acceptor.close(ignored);
            for (const auto& weak : _sessions) {
                if (const auto session = weak.lock()) session->Close();
            }
        });
        _thread.join();
    }

    uint16_t Port() const { return _port; }

private:
    // Each accepted connection queues the next accept; an error ends the chain.
    void Accept() {
        _acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error || _stopping) return;
            std::erase_if(_sessions, [](const auto& weak) { return weak.expired(); });
            auto session = std::make_shared<Session>(std::move(socket), _handler, ++_connections);
            _sessions.push_back(session);
            session->Read();
            Accept();
        });
    }

    Handler _handler;
    asio::io_context _io;
    tcp::acceptor _acceptor;
    uint16_t _port;
    bool _stopping = false;
    int _connections = 0;
    // Weak, so that the list does not keep finished connections open; Accept clears out the
    // expired entries.
    std::vector<std::weak_ptr<Session>> _sessions;
    std::thread _thread;
};

ScriptedHttpServer::ScriptedHttpServer(Handler handler)
    : _impl(std::make_unique<Impl>(std::move(handler))) {}

ScriptedHttpServer::~ScriptedHttpServer() = default;

uint16_t ScriptedHttpServer::Port() const {
    return _impl->Port();
}

std::string ScriptedHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}
