#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Many HTTP POSTs in flight at once on one thread (libcurl multi), for tests and benchmarks
// that need parked polls side by side with other requests. Finished transfers hand their
// connection back for the next one.
class HttpBatch {
public:
    struct Answer {
        long Status = 0;
        std::map<std::string, std::string> Headers;
        std::string Body;

        std::optional<std::string> Header(const std::string& name) const;
    };

    HttpBatch();
    ~HttpBatch();
    HttpBatch(const HttpBatch&) = delete;
    HttpBatch& operator=(const HttpBatch&) = delete;

    // `headers` are "Name: value" lines. Returns the transfer's index.
    std::size_t Start(const std::string& url, const std::vector<std::string>& headers,
                      const std::string& body);
    // Drives the transfers until `index` has finished; false when `limit` ran out first.
    bool RunUntilDone(std::size_t index, std::chrono::milliseconds limit);
    // Drives the transfers for `time`, finished or not.
    void RunFor(std::chrono::milliseconds time);
    // Waits at most `wait` for network activity, then drives the transfers once. Returns the
    // indices of those that have finished since.
    std::vector<std::size_t> Run(std::chrono::milliseconds wait);
    std::size_t Finished() const;
    bool Done(std::size_t index) const;
    const Answer& Result(std::size_t index) const;

    // One request, start to end.
    static Answer Post(const std::string& url, const std::vector<std::string>& headers,
                       const std::string& body);

private:
    struct Transfer;

    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};
