/*
 * Sends an emoji by id alone; the sender is named just in NotificationEmojiShown, by its PlayerId.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Shows an emoji to the opponent.
struct RequestShowEmoji {
    std::string EmojiId;

    static constexpr std::string_view PacketName = "RequestShowEmoji";
    static constexpr auto Fields() {
        return std::tuple{Field{"EmojiId", &RequestShowEmoji::EmojiId}};
    }
};
