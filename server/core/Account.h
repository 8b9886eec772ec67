#pragma once

#include <cstdint>

#include "server/core/PasswordHash.h"

namespace server {

// One login as stored: how to check its password and how far its requests have got.
struct Account {
    PasswordHash Password;
    std::uint64_t LastRequestId = 0;
};

}  // namespace server
