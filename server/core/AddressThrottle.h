#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

// Bounds how often one network address may do something costly (register, fail to sign
// in): each address has a bucket of `Burst` tries that refills by one every `Refill`.
// Thread-safe; addresses whose bucket is full again are forgotten.
class AddressThrottle {
public:
    struct Limit {
        int Burst = 10;
        std::chrono::milliseconds Refill{6'000};
    };

    explicit AddressThrottle(Limit limit);

    // True while the address has a try left; takes none.
    bool Allows(std::string_view address);
    // Takes one try; false, taking none, when the address has none left.
    bool Take(std::string_view address);
    // How long until the address has a try again; 0 when it has one.
    std::chrono::seconds Wait(std::string_view address);

private:
    using Clock = std::chrono::steady_clock;
    struct Bucket {
        double Tries = 0;
        Clock::time_point At;
    };

    Bucket& Refilled(std::string_view address, Clock::time_point now);
    void Forget(Clock::time_point now);

    const Limit _limit;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
};

}  // namespace server
