#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/http/HttpFailure.h"
#include "engine/platform/http/HttpHeaders.h"

namespace engine {

class CurlMulti;

// One POST made by HttpClient: in flight until IsDone(), then either a response (status,
// headers, body) or a failure. A routine can co_await it. Dropping the last reference to a
// request in flight cancels it.
class HttpRequest {
public:
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const { return _done; }
    // True while in flight; takes the answer if its transfer has ended.
    bool keepWaiting();
    // Ends the transfer at once as aborted; nothing about it changes afterwards.
    void Abort();

    // 0 unless the request is done without a failure.
    int Status() const { return _status; }
    std::optional<std::string_view> Header(std::string_view name) const {
        return _headers.Find(name);
    }
    const std::string& Body() const { return _body; }
    // Moves the body out; Body() is empty afterwards.
    std::string TakeBody() { return std::move(_body); }

    HttpFailure Failure() const { return _failure; }
    // Empty unless the request failed.
    const std::string& ErrorText() const { return _errorText; }

private:
    friend class CurlMulti;
    HttpRequest() = default;

    // The client that runs the transfer; null once the request is done.
    CurlMulti* _owner = nullptr;
    bool _done = false;
    int _status = 0;
    HttpHeaders _headers;
    std::string _body;
    HttpFailure _failure = HttpFailure::None;
    std::string _errorText;
};

}  // namespace engine
