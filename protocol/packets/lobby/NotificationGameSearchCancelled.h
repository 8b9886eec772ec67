/*
 * Signals the stop by the packet itself, with nothing but a status; the braces around one Field
 * still make a one-element tuple.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The search for an opponent has stopped.
struct NotificationGameSearchCancelled {
    NotificationStatus Status = NotificationStatus::Ok;

    static constexpr std::string_view PacketName = "NotificationGameSearchCancelled";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationGameSearchCancelled::Status}};
    }
};
