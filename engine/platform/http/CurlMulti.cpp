/*
 * Runs HTTP POSTs side by side on one libcurl multi handle without blocking. Post builds a
 * Transfer, adds its easy handle to the multi handle and returns the HttpRequest; Poll then drives
 * libcurl, whose callbacks fill the request's headers and body, and hands finished transfers to
 * Finish. The end of a running transfer goes through Complete, which settles the request, and then
 * Release, which unlinks the two and destroys the Transfer. A Transfer points at its request
 * without owning it, so a request must be aborted before it is destroyed.
 */
#include "engine/platform/http/CurlMulti.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/http/HttpClient.h"

namespace engine {

// Must stay at one address while in flight: libcurl holds pointers to the body, the error buffer
// and the Transfer itself. That is why _transfers stores unique_ptrs.
struct CurlMulti::Transfer {
    Transfer(HttpRequest& request_, std::string body_)
        : request(&request_), easy(curl_easy_init()), body(std::move(body_)) {}
    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    HttpRequest* request;
    CURL* easy;
    curl_slist* headers = nullptr;
    // libcurl sends the body from here without a copy of its own.
    std::string body;
    // Lets Finish tell OnBody's size limit from other write errors.
    bool bodyTooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

long TimeoutMilliseconds(double seconds) {
    if (seconds <= 0) return 0;
    return static_cast<long>(std::clamp(seconds * 1000, 1.0, 1e9));
}

}  // namespace

CurlMulti::CurlMulti() {
    // A function-local static, so global initialisation runs once per process however many objects
    // are made.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("curl_multi_init failed");
}

CurlMulti::~CurlMulti() {
    // Each Abort erases its transfer, so the loop ends. Easy handles have to leave the multi
    // handle before it is cleaned up.
    while (!_transfers.empty())
        Abort(*_transfers.back()->request);
    curl_multi_cleanup(_multi);
}

std::shared_ptr<HttpRequest> CurlMulti::Post(const std::string& url, const HttpHeaders& headers,
                                             std::string body, double timeoutSeconds) {
    std::shared_ptr<HttpRequest> request(new HttpRequest);
    if (!HttpClient::IsAllowedUrl(url)) {
        // The request comes back already done, with _owner still null, so the caller handles a
        // refusal like any other failure.
        Complete(*request, HttpFailure::NetworkError, std::string(HttpClient::RefusedUrlText));
        return request;
    }
    auto transfer = std::make_unique<Transfer>(*request, std::move(body));
    for (const auto& [name, value] : headers) {
        // "Name:" alone would tell libcurl to leave the header out; "Name;" sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // A header without a value removes libcurl's own "Expect: 100-continue", which could hold a
    // larger body back while waiting for an interim answer.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
    // The explicit size lets the body contain zero bytes; without it libcurl would measure with
    // strlen.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A proxy set for the desktop must not stand between the game and a server on this machine.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlMulti::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlMulti::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    // A null easy handle makes the setopt calls above return errors without effect, and is
    // reported here as out of memory.
    const CURLMcode added = easy ? curl_multi_add_handle(_multi, easy) : CURLM_OUT_OF_MEMORY;
    if (added != CURLM_OK) {
        Complete(*request, HttpFailure::NetworkError, curl_multi_strerror(added));
        return request;
    }
    // Set only once libcurl has accepted the handle: a non-null _owner means there is a matching
    // entry in _transfers.
    request->_owner = this;
    _transfers.push_back(std::move(transfer));
    return request;
}

void CurlMulti::Poll() {
    // Without a Runtime there is no frame to remember, and PollOncePerFrame then polls on every
    // call.
    _polledFrame = Runtime::Exists() ? Time::FrameCount() : -1;
    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value: Finish removes the handle, and the message is invalid
        // after that.
        Finish(*reinterpret_cast<Transfer*>(transfer), message->data.result);
    }
}

void CurlMulti::PollOncePerFrame() {
    if (Runtime::Exists() && Time::FrameCount() == _polledFrame) return;
    Poll();
}

void CurlMulti::Abort(HttpRequest& request) {
    // A finished request has a null _owner, so aborting it again changes nothing; past this check
    // the search finds its transfer.
    if (request._owner != this) return;
    const auto found = std::ranges::find_if(
        _transfers, [&](const auto& transfer) { return transfer->request == &request; });
    // Removing the handle ends the transfer without a completion message: record it here.
    Complete(request, HttpFailure::Aborted, std::string(RequestAbortedText));
    Release(**found);
}

size_t CurlMulti::OnHeader(char* data, size_t size, size_t count, void* transfer) {
    const std::string_view line(data, size * count);
    HttpHeaders& headers = static_cast<Transfer*>(transfer)->request->_headers;
    if (line.starts_with("HTTP/")) {
        // A status line: an interim answer or a retry is over, the real one begins.
        headers = {};
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits, so "Host: a:80" keeps "a:80" as its value. The blank line
        // that ends the headers has no colon and is skipped.
        headers.Add(std::string(Trim(line.substr(0, colon))),
                    std::string(Trim(line.substr(colon + 1))));
    }
    return line.size();
}

size_t CurlMulti::OnBody(char* data, size_t size, size_t count, void* transfer) {
    auto& state = *static_cast<Transfer*>(transfer);
    const size_t bytes = size * count;
    std::string& body = state.request->_body;
    // Checked before appending, so the stored body never exceeds the limit; a body of exactly
    // MaxBodySize still passes.
    if (body.size() + bytes > HttpClient::MaxBodySize) {
        state.bodyTooLarge = true;
        return 0;  // anything short of `bytes` makes libcurl give the transfer up
    }
    body.append(data, bytes);
    return bytes;
}

void CurlMulti::Complete(HttpRequest& request, HttpFailure failure, std::string errorText) {
    request._done = true;
    request._failure = failure;
    request._errorText = std::move(errorText);
    // A failed request exposes no partial answer, even if headers or some of the body had arrived.
    if (failure != HttpFailure::None) {
        request._headers = {};
        request._body = {};
    }
}

// Maps libcurl's result to an HttpFailure. Any HTTP status, 404 or 500 included, arrives as
// CURLE_OK and counts as a response.
void CurlMulti::Finish(Transfer& transfer, CURLcode result) {
    HttpRequest& request = *transfer.request;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        request._status = static_cast<int>(status);
        Complete(request, HttpFailure::None, {});
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        Complete(request, HttpFailure::TimedOut, std::string(RequestTimeoutText));
    } else if (result == CURLE_GOT_NOTHING) {
        Complete(request, HttpFailure::NoData, std::string(NoDataText));
    } else if (transfer.bodyTooLarge) {
        Complete(request, HttpFailure::NetworkError,
                 "Response body larger than " + std::to_string(HttpClient::MaxBodySize) +
                     " bytes refused");
    } else {
        // The error buffer usually says more than the generic text, but libcurl may leave it
        // empty.
        Complete(request, HttpFailure::NetworkError,
                 transfer.error[0] ? transfer.error : curl_easy_strerror(result));
    }
    // Must come last: it destroys the transfer, whose error text is read above.
    Release(transfer);
}

void CurlMulti::Release(Transfer& transfer) {
    curl_multi_remove_handle(_multi, transfer.easy);
    transfer.request->_owner = nullptr;
    std::erase_if(_transfers, [&](const auto& owned) { return owned.get() == &transfer; });
}

}  // namespace engine
