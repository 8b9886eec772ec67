#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http/HttpFailure.h"
#include "engine/platform/http/HttpHeaders.h"
#include "engine/platform/http/HttpRequest.h"

namespace engine {

// HttpClient's libcurl side: the multi handle and one easy handle per request in flight, each
// writing its answer straight into its HttpRequest.
class CurlMulti {
public:
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    std::shared_ptr<HttpRequest> Post(const std::string& url, const HttpHeaders& headers,
                                      std::string body, double timeoutSeconds);
    void Poll();
    // Polls unless this engine frame has been polled already.
    void PollOncePerFrame();
    void Abort(HttpRequest& request);

private:
    struct Transfer;

    static size_t OnHeader(char* data, size_t size, size_t count, void* transfer);
    static size_t OnBody(char* data, size_t size, size_t count, void* transfer);
    static void Complete(HttpRequest& request, HttpFailure failure, std::string errorText);
    void Finish(Transfer& transfer, CURLcode result);
    void Release(Transfer& transfer);

    CURLM* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    int64_t _polledFrame = -1;
};

}  // namespace engine
