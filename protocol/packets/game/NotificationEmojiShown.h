/*
 * Carries an emoji and its sender as string ids, each paired with its field name in Fields() for
 * the JSON code.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// An emoji shown by a player; this client does not register it.
struct NotificationEmojiShown {
    NotificationStatus Status = NotificationStatus::Ok;
    // Who showed the emoji; RequestShowEmoji has no such field.
    std::string PlayerId;
    std::string EmojiId;

    static constexpr std::string_view PacketName = "NotificationEmojiShown";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationEmojiShown::Status},
                          Field{"PlayerId", &NotificationEmojiShown::PlayerId},
                          Field{"EmojiId", &NotificationEmojiShown::EmojiId}};
    }
};
