/*
 * Runs a chain of asynchronous steps for one client: Read fetches a request, OnRead passes it to
 * the Protocol, Respond sends the answer, and OnWritten reads again or ends sending. An outcome is
 * answered at once, worked out on the slow pool, or parked as a poll that EndPoll later answers.
 * Pending stream and timer operations hold a shared pointer to the connection, which keeps it
 * alive until their handlers have run.
 */
#include "server/core/Connection.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <atomic>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "server/core/Sessions.h"

namespace server {
namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

// How long a client may take to send a request or read an answer.
constexpr std::chrono::seconds IoTimeout{30};

// Shared by all connections, so a ticket tells polls apart across them. The first one handed out
// is 1, as 0 is the value of a connection that has not parked yet.
std::atomic<std::uint64_t> lastTicket{0};

// The exception's text goes to the log, while the client gets a fixed body.
HttpResponse Failed(const std::exception& e) {
    engine::Log::Error(std::string("Request failed: ") + e.what());
    HttpResponse response{http::status::internal_server_error, 11};
    response.body() = "internal error";
    return response;
}

}  // namespace

Connection::Connection(boost::asio::ip::tcp::socket socket, Protocol& protocol, Sessions& sessions,
                       boost::asio::thread_pool& slowWork, std::chrono::milliseconds holdTime)
    : _stream(std::move(socket)),
      _executor(_stream.get_executor()),
      _protocol(protocol),
      _sessions(sessions),
      _slowWork(slowWork),
      _holdTime(holdTime),
      _holdTimer(_executor) {}

void Connection::Start() {
    boost::system::error_code error;
    // This overload reports an error instead of throwing, so a peer that is already gone does not
    // end Start early.
    _address = _stream.socket().remote_endpoint(error).address().to_string();
    boost::asio::dispatch(_executor, [self = shared_from_this()] { self->Read(); });
}

void Connection::Read() {
    // A Beast parser reads one message, so each request needs a fresh one. _buffer is kept, as it
    // may already hold the start of the next request.
    _parser.emplace();
    _parser->body_limit(BodyLimit);
    _parser->header_limit(HeaderLimit);
    _stream.expires_after(IoTimeout);
    http::async_read(
        _stream, _buffer, *_parser,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
}

void Connection::OnRead(beast::error_code error) {
    if (error) {
        RefuseUnreadable(error);
        return;
    }
    const HttpRequest& request = _parser->get();
    _version = request.version();
    _keepAlive = request.keep_alive();
    try {
        auto outcome = _protocol.Handle(request, _address);
        if (auto* poll = std::get_if<PendingPoll>(&outcome)) {
            Park(std::move(*poll));
        } else if (auto* slow = std::get_if<Protocol::SlowAnswer>(&outcome)) {
            AnswerSlowly(std::move(*slow));
        } else {
            Respond(std::move(std::get<HttpResponse>(outcome)));
        }
    } catch (const std::exception& e) {
        Respond(Failed(e));
    }
}

// A connection the client closed, or that timed out, just ends.
void Connection::RefuseUnreadable(beast::error_code error) {
    if (error == http::error::end_of_stream) {
        _stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
        return;
    }
    // Parser errors share one category; timeouts and socket errors have others and get no answer.
    if (error.category() != http::make_error_code(http::error::end_of_stream).category()) return;
    http::status status = http::status::bad_request;
    if (error == http::error::body_limit) status = http::status::payload_too_large;
    if (error == http::error::header_limit) status = http::status::request_header_fields_too_large;
    // After a parse error the start of the next request is unknown, so the connection cannot be
    // reused.
    _keepAlive = false;
    HttpResponse response{status, 11};
    response.set(http::field::content_type, "text/plain");
    response.body() = error.message();
    Respond(std::move(response));
}

void Connection::AnswerSlowly(Protocol::SlowAnswer work) {
    boost::asio::post(_slowWork, [self = shared_from_this(), work = std::move(work)] {
        HttpResponse response;
        try {
            response = work();
        } catch (const std::exception& e) {
            response = Failed(e);
        }
        // Back to the connection's executor, since Respond changes _response and the stream.
        boost::asio::post(self->_executor, [self, response = std::move(response)]() mutable {
            self->Respond(std::move(response));
        });
    });
}

void Connection::Respond(HttpResponse response) {
    // Kept in a member because async_write refers to the message until its handler runs.
    _response = std::move(response);
    _response.version(_version);
    _response.keep_alive(_keepAlive);
    _response.prepare_payload();
    _stream.expires_after(IoTimeout);
    http::async_write(_stream, _response,
                      [self = shared_from_this()](beast::error_code error, std::size_t) {
                          self->OnWritten(error);
                      });
}

void Connection::OnWritten(beast::error_code error) {
    if (error) return;
    if (!_response.keep_alive()) {
        _stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
        return;
    }
    Read();
}

void Connection::Park(PendingPoll poll) {
    _ticket = ++lastTicket;
    _superseded = false;
    // The weak pointer lets the connection die while Sessions still holds the waker. Posting makes
    // Wake run on this connection's executor, whichever thread calls the waker.
    auto waker = [weak = weak_from_this(), ticket = _ticket](bool superseded) {
        if (const auto self = weak.lock()) {
            boost::asio::post(self->_executor,
                              [self, ticket, superseded] { self->Wake(ticket, superseded); });
        }
    };
    std::optional<Notification> ready =
        _sessions.TakeOrPark(poll.Login, poll.Last, _ticket, std::move(waker));
    if (ready) {
        Respond(_protocol.Answer(poll.Login, ready));
        return;
    }
    _poll = std::move(poll);
    // A parked poll has no read or write pending, so nothing else can time it out.
    _stream.expires_never();
    _holdTimer.expires_after(_holdTime);
    _holdTimer.async_wait([self = shared_from_this()](beast::error_code) { self->EndPoll(); });
}

void Connection::Wake(std::uint64_t ticket, bool superseded) {
    // A wake posted for an earlier poll can arrive late: one for ticket 5 is ignored once ticket 6
    // is parked.
    if (!_poll || ticket != _ticket) return;
    _superseded = superseded;
    // Cancelling makes the wait handler run, and it ignores its error code, so a wake and an
    // expired hold time both end in EndPoll and the poll is answered once.
    _holdTimer.cancel();
}

void Connection::EndPoll() {
    const PendingPoll poll = std::move(*_poll);
    // A moved-from optional still holds a value; the reset is what lets a late Wake see that no
    // poll is parked.
    _poll.reset();
    _sessions.Unpark(poll.Login, _ticket);
    // A superseded poll is answered empty without asking for the next notification, which is left
    // to the newer poll.
    Respond(_protocol.Answer(poll.Login,
                             _superseded ? std::nullopt : _sessions.Next(poll.Login, poll.Last)));
}

}  // namespace server
