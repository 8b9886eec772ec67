#pragma once

#include <cstdint>
#include <string>

namespace server {

// A poll that waits for a notification: whose it is and the last notification id its
// client has taken.
struct PendingPoll {
    std::string Login;
    std::uint64_t Last = 0;
};

}  // namespace server
