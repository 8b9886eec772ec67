/*
 * Turns a status into text through a switch without a default, so a compiler that warns about
 * unhandled enumerators can point out a status added to the enum but not here.
 */
#include "protocol/records/NotificationStatus.h"

std::string ToString(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Ok:
            return "Ok";
        case NotificationStatus::NotSupported:
            return "NotSupported";
        case NotificationStatus::IncorrectInput:
            return "IncorrectInput";
        case NotificationStatus::NotFound:
            return "NotFound";
        case NotificationStatus::InvalidState:
            return "InvalidState";
        case NotificationStatus::NotAcceptable:
            return "NotAcceptable";
        case NotificationStatus::Declined:
            return "Declined";
        case NotificationStatus::GameNotFound:
            return "GameNotFound";
        case NotificationStatus::UserNotFound:
            return "UserNotFound";
        case NotificationStatus::ConnectionError:
            return "ConnectionError";
    }
    // Reached for a number that matches no enumerator: a status of 42 gives "42".
    return std::to_string(static_cast<int32_t>(status));
}
