#pragma once

#include <initializer_list>
#include <string_view>

#include "client/data/Udb.h"
#include "protocol/records/NotificationStatus.h"

// The checks a notification processor makes before it applies anything.
class ProcessorChecks {
public:
    // False, after asking for the fatal-error message, when the status is not among those
    // accepted.
    static bool Accepts(NotificationStatus status,
                        std::initializer_list<NotificationStatus> accepted);
    // Throws when there is no user data, which the packet layer reports as the processor's
    // failure.
    static Udb& UserData(std::string_view packetName);
};
