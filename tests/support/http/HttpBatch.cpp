/*
 * Runs HTTP POSTs side by side through a libcurl multi handle, on the caller's thread. Start only
 * registers a transfer; it moves on when Run is called, directly or through RunUntilDone, RunFor
 * or Post. The callbacks fill the transfer's Answer as data arrives, and Run marks it done and
 * frees its handle. Transfers stay in the list until the batch goes, so an index from Start
 * remains valid. A failed transfer also counts as done, with Status 0 if no response came.
 */
#include "tests/support/http/HttpBatch.h"

#include <curl/curl.h>

#include <stdexcept>

// Held by unique_ptr because libcurl keeps pointers into it, which must not move when the list
// grows.
struct HttpBatch::Transfer {
    std::size_t Index = 0;
    // Null once finished.
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    // libcurl does not copy the request body, so it has to stay here until the transfer ends.
    std::string Body;
    Answer Result;
    bool Done = false;
};

namespace {

// May be called several times for one body. Returning less than it was given would make libcurl
// abort the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* answer) {
    static_cast<HttpBatch::Answer*>(answer)->Body.append(data, size * count);
    return size * count;
}

// Gets one line per call. "Id: 7" has its colon at 2 and both start and end at 4, which gives "7";
// an empty value leaves start behind end. A line without a colon, such as the usual status line,
// is passed over. A repeated header keeps its last value, and names keep the case they came in, so
// Header needs the same case.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* answer) {
    const std::string line(data, size * count);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::size_t end = line.find_last_not_of("\r\n");
        std::size_t start = line.find_first_not_of(' ', colon + 1);
        std::string value = start <= end ? line.substr(start, end - start + 1) : std::string();
        static_cast<HttpBatch::Answer*>(answer)->Headers[line.substr(0, colon)] = value;
    }
    return size * count;
}

}  // namespace

std::optional<std::string> HttpBatch::Answer::Header(const std::string& name) const {
    const auto found = Headers.find(name);
    if (found == Headers.end()) return std::nullopt;
    return found->second;
}

HttpBatch::HttpBatch() : _multi(curl_multi_init()) {}

HttpBatch::~HttpBatch() {
    for (auto& transfer : _transfers) {
        // Finished transfers were already freed in Run.
        if (!transfer->Easy) continue;
        curl_multi_remove_handle(_multi, transfer->Easy);
        curl_easy_cleanup(transfer->Easy);
        curl_slist_free_all(transfer->Headers);
    }
    curl_multi_cleanup(_multi);
}

std::size_t HttpBatch::Start(const std::string& url, const std::vector<std::string>& headers,
                             const std::string& body) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Index = _transfers.size();
    transfer->Body = body;
    // An empty Expect removes the header, so that libcurl does not hold a larger body back for a
    // 100 Continue.
    transfer->Headers = curl_slist_append(nullptr, "Expect:");
    for (const std::string& header : headers) {
        transfer->Headers = curl_slist_append(transfer->Headers, header.c_str());
    }
    CURL* easy = transfer->Easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->Body.c_str());
    // Without a size libcurl would measure the body with strlen and stop at a zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->Body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->Headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->Result);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->Result);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 60'000L);
    // No signal handlers set and restored around every step of every transfer: sockets are
    // written without SIGPIPE here anyway.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Lets Run get from the finished handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(_multi, easy);
    _transfers.push_back(std::move(transfer));
    return _transfers.size() - 1;
}

bool HttpBatch::RunUntilDone(std::size_t index, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!Done(index) && std::chrono::steady_clock::now() < end)
        Run(std::chrono::milliseconds(10));
    return Done(index);
}

void HttpBatch::RunFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end)
        Run(std::chrono::milliseconds(10));
}

std::size_t HttpBatch::Finished() const {
    std::size_t count = 0;
    for (const auto& transfer : _transfers)
        count += transfer->Done ? 1 : 0;
    return count;
}

bool HttpBatch::Done(std::size_t index) const {
    return _transfers.at(index)->Done;
}

const HttpBatch::Answer& HttpBatch::Result(std::size_t index) const {
    return _transfers.at(index)->Result;
}

// A refused connection does not throw here; it comes back as Status 0.
HttpBatch::Answer HttpBatch::Post(const std::string& url, const std::vector<std::string>& headers,
                                  const std::string& body) {
    HttpBatch batch;
    const std::size_t index = batch.Start(url, headers, body);
    if (!batch.RunUntilDone(index, std::chrono::seconds(60))) {
        throw std::runtime_error("no answer from " + url);
    }
    return batch.Result(index);
}

std::vector<std::size_t> HttpBatch::Run(std::chrono::milliseconds wait) {
    curl_multi_poll(_multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    int running = 0;
    curl_multi_perform(_multi, &running);
    std::vector<std::size_t> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        // Everything is read before the handle is removed: the message does not outlive
        // curl_multi_remove_handle, which is why transfer->Easy is used from there on.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &transfer->Result.Status);
        curl_multi_remove_handle(_multi, transfer->Easy);
        curl_easy_cleanup(transfer->Easy);
        curl_slist_free_all(transfer->Headers);
        transfer->Easy = nullptr;
        transfer->Headers = nullptr;
        transfer->Done = true;
        finished.push_back(transfer->Index);
    }
    return finished;
}
