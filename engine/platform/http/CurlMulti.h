#pragma once

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/http/HttpFailure.h"
#include "engine/platform/http/HttpHeaders.h"
#include "engine/platform/http/HttpRequest.h"

namespace engine {

// HttpClient's libcurl side: the multi handle, run by a thread of its own that sends each request
// as soon as it is posted and receives the answers as they come, and one easy handle per request
// in flight. Only the thread that posts touches the HttpRequests: Poll hands them the answers the
// transfer thread has finished, and a finished transfer wakes the main loop (LoopWaker).
class CurlMulti {
public:
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    std::shared_ptr<HttpRequest> Post(const std::string& url, const HttpHeaders& headers,
                                      std::string body, double timeoutSeconds);
    // Completes the requests whose transfers have ended since the last poll.
    void Poll();
    void Abort(HttpRequest& request);

private:
    struct Transfer;
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    static size_t OnHeader(char* data, size_t size, size_t count, void* transfer);
    static size_t OnBody(char* data, size_t size, size_t count, void* transfer);
    static void Complete(HttpRequest& request, HttpFailure failure, std::string errorText);
    static void Finish(Transfer& transfer);
    // The transfer thread.
    void Run();
    // On the transfer thread, _mutex held: adds what was posted, drops what was aborted.
    void TakeChanges();
    // On the transfer thread: moves the transfers that libcurl has finished to _ended.
    void CollectEnded();

    CURLM* _multi;
    std::mutex _mutex;
    // Guarded by _mutex. Posted and not yet added to the multi handle; running (only the
    // transfer thread adds or removes); ended, waiting for Poll.
    Transfers _posted;
    Transfers _running;
    Transfers _ended;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
