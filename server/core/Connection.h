#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "server/core/PendingPoll.h"
#include "server/core/Protocol.h"

namespace server {

class Sessions;

// One client's HTTP connection: reads requests one after another, hands them to the
// Protocol and, for a poll with nothing to deliver, parks it on a timer (no thread waits)
// until a notification, a newer poll of the same login or the hold time ends it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(boost::asio::ip::tcp::socket socket, Protocol& protocol, Sessions& sessions,
               std::chrono::milliseconds holdTime);

    void Start();

private:
    void Read();
    void OnRead(boost::beast::error_code error);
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

    Protocol& _protocol;
    Sessions& _sessions;
    const std::chrono::milliseconds _holdTime;
    boost::asio::steady_timer _holdTimer;
    std::optional<PendingPoll> _poll;
    std::uint64_t _ticket = 0;
    bool _superseded = false;
};

}  // namespace server
