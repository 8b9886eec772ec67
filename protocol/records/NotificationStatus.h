#pragma once

#include <cstdint>
#include <string>

// The outcome the server reports first in every notification; the other fields count only
// when it is Ok. The server never sends ConnectionError: the client uses it for an awaited
// answer that ended without a packet.
enum class NotificationStatus : int32_t {
    Ok = 0,
    NotSupported = 1,
    IncorrectInput = 2,
    NotFound = 3,
    InvalidState = 4,
    NotAcceptable = 5,
    Declined = 6,
    GameNotFound = 7,
    UserNotFound = -1,
    ConnectionError = -100,
};

// The status's name, or its number when it has none, as the fatal-error message shows it.
std::string ToString(NotificationStatus status);
