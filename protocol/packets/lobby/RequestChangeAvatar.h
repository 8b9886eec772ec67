/*
 * A request with a single string field; having no Status, it meets IPacket but not
 * INotificationPacket.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Sets the user's avatar.
struct RequestChangeAvatar {
    std::string AvatarId;

    static constexpr std::string_view PacketName = "RequestChangeAvatar";
    static constexpr auto Fields() {
        return std::tuple{Field{"AvatarId", &RequestChangeAvatar::AvatarId}};
    }
};
