/*
 * Runs HTTP posts on one background thread and hands the results back to the thread that posted
 * them. Post queues a transfer in _posted, the background thread moves it to _running and then to
 * _ended, and Poll copies the outcome into the request on the caller's side. The mutex guards the
 * three lists and the stop flag, but is not held while libcurl works. The multi handle is driven
 * by the background thread alone, apart from wake-ups and the clean-up after that thread has been
 * joined.
 */
#include "engine/platform/http/CurlMulti.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "engine/core/LoopWaker.h"
#include "engine/platform/http/HttpClient.h"

namespace engine {

// One post with all that libcurl points into while it runs. Lists hold it by unique_ptr, so moving
// it from list to list leaves its address, and the pointers given to libcurl, unchanged.
struct CurlMulti::Transfer {
    Transfer(HttpRequest& request_, std::string upload_)
        : request(&request_), easy(curl_easy_init()), upload(std::move(upload_)) {}
    ~Transfer() {
        // The easy handle goes first because it refers to the header list until it is cleaned up.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // The request it answers; null once that was aborted. Only the posting thread uses it.
    HttpRequest* request;
    CURL* easy;
    curl_slist* headers = nullptr;
    // libcurl sends the body from here without a copy of its own.
    std::string upload;
    // What the transfer thread receives, handed to the request once the transfer has ended.
    HttpHeaders answerHeaders;
    std::string answer;
    bool bodyTooLarge = false;
    CURLcode result = CURLE_OK;
    long status = 0;
    char error[CURL_ERROR_SIZE] = {};
    // Guarded by the multi's mutex: the request is gone, the transfer is to be dropped.
    bool abandoned = false;
};

namespace {

// The transfer thread's longest wait for its sockets: each post, abort and stop wakes it sooner,
// and libcurl's own timers (time-outs, the resolver) shorten it too.
constexpr int IdleWaitMilliseconds = 10'000;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

long TimeoutMilliseconds(double seconds) {
    // Zero means no time limit to libcurl, so a tiny positive time-out must not round down to it:
    // 0.0004 s is 0.4 ms and becomes 1 ms. The upper bound fits a 32-bit long.
    if (seconds <= 0) return 0;
    return static_cast<long>(std::clamp(seconds * 1000, 1.0, 1e9));
}

}  // namespace

CurlMulti::CurlMulti() {
    // A static local, so the global set-up runs once per process however many instances are made.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("curl_multi_init failed");
    // Started last, since Run uses _multi straight away.
    _thread = std::thread([this] { Run(); });
}

CurlMulti::~CurlMulti() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    curl_multi_wakeup(_multi);
    // After the join no other thread touches the lists, so the rest needs no lock.
    _thread.join();
    for (Transfers* list : {&_posted, &_running, &_ended}) {
        for (const auto& transfer : *list) {
            if (!transfer->request) continue;
            // A request may outlive this object through its shared_ptr; clearing the owner keeps a
            // later Abort from matching it.
            transfer->request->_owner = nullptr;
            Complete(*transfer->request, HttpFailure::Aborted, std::string(RequestAbortedText));
        }
    }
    // Handles must leave the multi before the Transfer destructors clean them up, and the multi
    // itself goes last.
    for (const auto& transfer : _running)
        curl_multi_remove_handle(_multi, transfer->easy);
    _posted.clear();
    _running.clear();
    _ended.clear();
    curl_multi_cleanup(_multi);
}

// Returns a request in every case; a refused address or a failed handle gives one that is already
// complete and never reaches the transfer thread.
std::shared_ptr<HttpRequest> CurlMulti::Post(const std::string& url, const HttpHeaders& headers,
                                             std::string body, double timeoutSeconds) {
    std::shared_ptr<HttpRequest> request(new HttpRequest);
    if (!HttpClient::IsAllowedUrl(url)) {
        Complete(*request, HttpFailure::NetworkError, std::string(HttpClient::RefusedUrlText));
        return request;
    }
    auto transfer = std::make_unique<Transfer>(*request, std::move(body));
    CURL* easy = transfer->easy;
    if (!easy) {
        Complete(*request, HttpFailure::NetworkError, curl_easy_strerror(CURLE_OUT_OF_MEMORY));
        return request;
    }
    for (const auto& [name, value] : headers) {
        // "Name:" alone would tell libcurl to leave the header out; "Name;" sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // An empty Expect header stops libcurl from asking for a "100 Continue" before it sends a
    // larger body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->upload.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer->upload.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(timeoutSeconds));
    // Without this libcurl may use signals for time-outs, which is not safe in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A proxy set for the desktop must not stand between the game and a server on this machine.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlMulti::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlMulti::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Lets CollectEnded get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    request->_owner = this;
    {
        std::lock_guard lock(_mutex);
        _posted.push_back(std::move(transfer));
    }
    curl_multi_wakeup(_multi);
    return request;
}

void CurlMulti::Poll() {
    Transfers ended;
    {
        std::lock_guard lock(_mutex);
        if (_ended.empty()) return;
        // Swapping takes the whole batch under a short lock; the requests are then filled in, and
        // the transfers freed, without holding up the transfer thread.
        ended.swap(_ended);
    }
    for (const auto& transfer : ended) {
        if (transfer->request) Finish(*transfer);
    }
}

// Completes the request at once, whatever stage its transfer has reached. A request that is
// already finished has no owner and is left as it is.
void CurlMulti::Abort(HttpRequest& request) {
    if (request._owner != this) return;
    request._owner = nullptr;
    Complete(request, HttpFailure::Aborted, std::string(RequestAbortedText));
    std::unique_ptr<Transfer> dropped;
    {
        std::lock_guard lock(_mutex);
        for (Transfers* list : {&_posted, &_running, &_ended}) {
            const auto found = std::ranges::find_if(
                *list, [&](const auto& transfer) { return transfer->request == &request; });
            if (found == list->end()) continue;
            (*found)->request = nullptr;
            // A running handle belongs to the transfer thread, so it is only marked here and
            // TakeChanges or CollectEnded drops it. A posted or ended one is in no multi and can
            // be taken out directly.
            if (list == &_running) {
                // Removing the handle ends the transfer without a completion message.
                (*found)->abandoned = true;
            } else {
                // Moved out so that it is destroyed after the lock is released.
                dropped = std::move(*found);
                list->erase(found);
            }
            break;
        }
    }
    if (!dropped) curl_multi_wakeup(_multi);
}

// Called by libcurl on the transfer thread, once per header line. The split is at the first colon,
// so "Host: a:80" gives "Host" and "a:80"; the blank line that ends the headers has no colon and
// is skipped.
size_t CurlMulti::OnHeader(char* data, size_t size, size_t count, void* transfer) {
    const std::string_view line(data, size * count);
    HttpHeaders& headers = static_cast<Transfer*>(transfer)->answerHeaders;
    if (line.starts_with("HTTP/")) {
        // A status line: an interim answer or a retry is over, the real one begins.
        headers = {};
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        headers.Add(std::string(Trim(line.substr(0, colon))),
                    std::string(Trim(line.substr(colon + 1))));
    }
    return line.size();
}

size_t CurlMulti::OnBody(char* data, size_t size, size_t count, void* transfer) {
    auto& state = *static_cast<Transfer*>(transfer);
    const size_t bytes = size * count;
    // Checked before appending, so the buffer never grows past the limit; a body of exactly
    // MaxBodySize is still accepted.
    if (state.answer.size() + bytes > HttpClient::MaxBodySize) {
        state.bodyTooLarge = true;
        return 0;  // anything short of `bytes` makes libcurl give the transfer up
    }
    state.answer.append(data, bytes);
    return bytes;
}

// Marks a request done with its outcome. A failure clears headers and body, so no partial answer
// is left to read.
void CurlMulti::Complete(HttpRequest& request, HttpFailure failure, std::string errorText) {
    request._done = true;
    request._failure = failure;
    request._errorText = std::move(errorText);
    if (failure != HttpFailure::None) {
        request._headers = {};
        request._body = {};
    }
}

void CurlMulti::Finish(Transfer& transfer) {
    HttpRequest& request = *transfer.request;
    request._owner = nullptr;
    transfer.request = nullptr;
    const CURLcode result = transfer.result;
    if (result == CURLE_OK) {
        request._status = static_cast<int>(transfer.status);
        request._headers = std::move(transfer.answerHeaders);
        request._body = std::move(transfer.answer);
        Complete(request, HttpFailure::None, {});
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        Complete(request, HttpFailure::TimedOut, std::string(RequestTimeoutText));
    } else if (result == CURLE_GOT_NOTHING) {
        // This branch and the one above come before the size check, which in turn precedes the
        // general case because libcurl reports a refused body merely as a write error.
        Complete(request, HttpFailure::NoData, std::string(NoDataText));
    } else if (transfer.bodyTooLarge) {
        Complete(request, HttpFailure::NetworkError,
                 "Response body larger than " + std::to_string(HttpClient::MaxBodySize) +
                     " bytes refused");
    } else {
        // The error buffer has the more detailed text but may be empty, in which case the generic
        // text for the code is used.
        Complete(request, HttpFailure::NetworkError,
                 transfer.error[0] ? transfer.error : curl_easy_strerror(result));
    }
}

void CurlMulti::Run() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) return;
            TakeChanges();
        }
        int running = 0;
        // The callbacks run inside this call, without the lock, so Post and Abort need not wait
        // for network work.
        curl_multi_perform(_multi, &running);
        CollectEnded();
        // A wake-up sent before this call is remembered and makes it return at once, so a post
        // that arrives after TakeChanges is not left waiting.
        curl_multi_poll(_multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
    }
}

// Brings the multi in line with what Post and Abort asked for. The caller holds the mutex.
void CurlMulti::TakeChanges() {
    bool failed = false;
    for (auto& transfer : _posted) {
        const CURLMcode added = curl_multi_add_handle(_multi, transfer->easy);
        if (added == CURLM_OK) {
            _running.push_back(std::move(transfer));
            continue;
        }
        // A handle the multi rejects goes straight to _ended with an error, so Poll completes its
        // request like any other failed one.
        transfer->result = CURLE_FAILED_INIT;
        std::snprintf(transfer->error, sizeof transfer->error, "%s", curl_multi_strerror(added));
        _ended.push_back(std::move(transfer));
        failed = true;
    }
    _posted.clear();
    std::erase_if(_running, [&](const auto& transfer) {
        if (transfer->abandoned) curl_multi_remove_handle(_multi, transfer->easy);
        return transfer->abandoned;
    });
    // CollectEnded wakes the loop only for transfers it finished itself, so rejected ones need
    // their own call.
    if (failed) LoopWaker::Wake();
}

void CurlMulti::CollectEnded() {
    std::vector<Transfer*> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* found = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &found);
        auto* transfer = reinterpret_cast<Transfer*>(found);
        // The message is valid only until its handle is removed, so results are copied out first
        // and the handles removed in the second loop.
        transfer->result = message->data.result;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->status);
        done.push_back(transfer);
    }
    if (done.empty()) return;
    {
        std::lock_guard lock(_mutex);
        for (Transfer* transfer : done) {
            curl_multi_remove_handle(_multi, transfer->easy);
            const auto found = std::ranges::find_if(
                _running, [&](const auto& owned) { return owned.get() == transfer; });
            // An abandoned transfer has no request left to answer, so erasing it from _running
            // destroys it here.
            if (!transfer->abandoned) _ended.push_back(std::move(*found));
            _running.erase(found);
        }
    }
    LoopWaker::Wake();
}

}  // namespace engine
