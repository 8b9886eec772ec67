/*
 * Carries a status and nothing else, as the end of the search needs no further data; the processor
 * acts on Ok by restarting cleanly.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "client/net/json/Field.h"
#include "client/net/records/NotificationStatus.h"

// The search for an opponent has stopped.
struct NotificationGameSearchCancelled {
    NotificationStatus Status = NotificationStatus::Ok;

    static constexpr std::string_view PacketName = "NotificationGameSearchCancelled";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationGameSearchCancelled::Status}};
    }
};
