/*
 * Carries the collection as two separate lists beside a status, and names them for the JSON code.
 * Both lists are held by value, so copying the packet copies each entry, while moving it hands the
 * lists over.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/data/UserAvatar.h"
#include "protocol/data/UserToken.h"
#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The user's collection of tokens and avatars.
struct NotificationLootChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    std::vector<UserToken> OwnedTokens;
    std::vector<UserAvatar> OwnedAvatars;

    static constexpr std::string_view PacketName = "NotificationLootChanged";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationLootChanged::Status},
                          Field{"OwnedTokens", &NotificationLootChanged::OwnedTokens},
                          Field{"OwnedAvatars", &NotificationLootChanged::OwnedAvatars}};
    }
};
