/*
 * Keeps a bucket of tries per address and refills it lazily: no timer runs, and Refilled credits
 * the time passed whenever an address is looked up. Allows, Take and Wait lock _mutex first, and
 * Refilled and Forget rely on that lock.
 */
#include "server/core/AddressThrottle.h"

#include <algorithm>

namespace server {
namespace {

// Past this many addresses, those with a full bucket are forgotten.
constexpr std::size_t Remembered = 4096;

}  // namespace

AddressThrottle::AddressThrottle(Limit limit) : _limit(limit) {}

bool AddressThrottle::Allows(std::string_view address) {
    std::lock_guard lock(_mutex);
    return Refilled(address, Clock::now()).Tries >= 1;
}

bool AddressThrottle::Take(std::string_view address) {
    std::lock_guard lock(_mutex);
    Bucket& bucket = Refilled(address, Clock::now());
    if (bucket.Tries < 1) return false;
    bucket.Tries -= 1;
    return true;
}

std::chrono::seconds AddressThrottle::Wait(std::string_view address) {
    std::lock_guard lock(_mutex);
    const Bucket& bucket = Refilled(address, Clock::now());
    if (bucket.Tries >= 1) return std::chrono::seconds(0);
    const double refills = 1 - bucket.Tries;
    // With Refill at 6 s and 0.25 tries left, 0.75 refills are missing: 4.5 s, rounded up to 5 so
    // the wait is not too short.
    return std::chrono::ceil<std::chrono::seconds>(refills * _limit.Refill);
}

AddressThrottle::Bucket& AddressThrottle::Refilled(std::string_view address,
                                                   Clock::time_point now) {
    // Forgetting must come before the insert: a new bucket is full and would be erased at once,
    // leaving the returned reference dangling.
    if (_buckets.size() >= Remembered) Forget(now);
    const auto [found, added] =
        _buckets.try_emplace(std::string(address), Bucket{double(_limit.Burst), now});
    Bucket& bucket = found->second;
    if (!added) {
        // Fractions count: with Refill at 6 s, 15 s add 2.5 tries.
        const double refills = std::chrono::duration<double>(now - bucket.At) /
                               std::chrono::duration<double>(_limit.Refill);
        bucket.Tries = std::min<double>(_limit.Burst, bucket.Tries + refills);
        bucket.At = now;
    }
    return bucket;
}

void AddressThrottle::Forget(Clock::time_point now) {
    std::erase_if(_buckets, [&](const auto& entry) {
        const double refills = std::chrono::duration<double>(now - entry.second.At) /
                               std::chrono::duration<double>(_limit.Refill);
        // A full bucket equals a newly made one, so dropping it changes no answer.
        return entry.second.Tries + refills >= _limit.Burst;
    });
}

}  // namespace server
