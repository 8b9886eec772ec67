#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/http/HttpHeaders.h"

// An HTTP/1.1 server on 127.0.0.1 for tests, on a free port of its own: it answers every request
// with what the test's handler returns, and can delay, cut off or withhold the answer on cue.
// Connections stay open between requests while the client wants them to.
class ScriptedHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        engine::HttpHeaders headers;
        std::string body;
        // The connection it came on, counted from 1 in the order they were accepted.
        int connection = 0;
    };

    enum class Action {
        Answer,
        // Closes the connection without answering.
        Close,
        // Sends the status line and headers, then closes before the (non-empty) body.
        CloseAfterHeaders,
        // Never answers; the connection stays open until the client gives up.
        Hang,
    };

    struct Reply {
        int status = 200;
        engine::HttpHeaders headers;
        std::string body;
        // Waited out before the action, without holding up other connections.
        std::chrono::milliseconds delay{0};
        Action action = Action::Answer;
    };

    // Runs on the server's own thread, one request at a time.
    using Handler = std::function<Reply(const Request&)>;

    explicit ScriptedHttpServer(Handler handler);
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    uint16_t Port() const;
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};
