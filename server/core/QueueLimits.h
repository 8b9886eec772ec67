#pragma once

#include <cstddef>

namespace server {

// How much one login's queue of untaken notifications may hold.
struct QueueLimits {
    std::size_t Notifications = 1000;
    // Of the notifications' texts together.
    std::size_t Bytes = std::size_t{8} << 20;
};

}  // namespace server
