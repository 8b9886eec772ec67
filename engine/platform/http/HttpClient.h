#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/http/HttpHeaders.h"
#include "engine/platform/http/HttpRequest.h"

namespace engine {

class CurlMulti;

// The game's HTTP client: POSTs run in the background on one libcurl multi handle, which keeps
// connections open between requests; a request goes out as soon as it is posted, and its answer
// reaches it when the client is polled (by a routine awaiting the request, once per frame).
// Each answer that comes wakes the main loop from its wait between frames. Never blocks. TLS
// certificates are always verified. Destroying the client aborts the requests still in flight.
class HttpClient {
public:
    // A response body larger than this fails the request instead of being kept.
    static constexpr std::size_t MaxBodySize = 8 * 1024 * 1024;
    static constexpr std::string_view RefusedUrlText =
        "Refused URL: https is required, plain http is allowed for loopback hosts only";

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Request headers and body are never logged: they may carry credentials. A timeout of 0 or
    // less means none. A URL that IsAllowedUrl refuses fails at once as a network error.
    std::shared_ptr<HttpRequest> Post(const std::string& url, const HttpHeaders& headers,
                                      std::string body, double timeoutSeconds);
    // Completes the requests whose answers have come (or whose transfers failed).
    void Poll();

    // True for https, and for plain http to a loopback host (127.0.0.0/8, ::1, localhost).
    static bool IsAllowedUrl(const std::string& url);
    // True for a URL, of either scheme, whose host is a loopback host: a server on this machine.
    static bool IsLoopbackUrl(const std::string& url);

private:
    std::unique_ptr<CurlMulti> _multi;
};

}  // namespace engine
