#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "server/core/PendingPoll.h"
#include "server/core/Protocol.h"

namespace server {

class Sessions;

// One client's HTTP connection: reads requests one after another, hands them to the
// Protocol and, for a poll with nothing to deliver, parks it on a timer (no thread waits)
// until a notification, a newer poll of the same login or the hold time ends it. Slow
// answers are worked out on `slowWork`. A request that cannot be read is answered (413 for
// a body over BodyLimit, 431 for headers over HeaderLimit, 400 for anything else malformed)
// and the connection closed.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    static constexpr std::uint64_t BodyLimit = 1 << 20;
    static constexpr std::uint32_t HeaderLimit = 8 << 10;

    Connection(boost::asio::ip::tcp::socket socket, Protocol& protocol, Sessions& sessions,
               boost::asio::thread_pool& slowWork, std::chrono::milliseconds holdTime);

    void Start();

private:
    void Read();
    void OnRead(boost::beast::error_code error);
    void RefuseUnreadable(boost::beast::error_code error);
    void AnswerSlowly(Protocol::SlowAnswer work);
    void Respond(HttpResponse response);
    void OnWritten(boost::beast::error_code error);
    void Park(PendingPoll poll);
    void Wake(std::uint64_t ticket, bool superseded);
    void EndPoll();

    boost::beast::tcp_stream _stream;
    const boost::asio::any_io_executor _executor;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    HttpResponse _response;
    unsigned _version = 11;
    bool _keepAlive = true;

    std::string _address;
    Protocol& _protocol;
    Sessions& _sessions;
    boost::asio::thread_pool& _slowWork;
    const std::chrono::milliseconds _holdTime;
    boost::asio::steady_timer _holdTimer;
    std::optional<PendingPoll> _poll;
    std::uint64_t _ticket = 0;
    bool _superseded = false;
};

}  // namespace server
