/*
 * Describes a lobby notification as plain data plus a compile-time list that pairs JSON names with
 * member pointers, so generic JSON code can handle the record without code of its own.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/data/LdbProduct.h"
#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The user's special offers. ExpirationTime is not used by the client.
struct NotificationMarketChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    std::int64_t ExpirationTime = 0;
    std::vector<LdbProduct> Products;

    static constexpr std::string_view PacketName = "NotificationMarketChanged";
    static constexpr auto Fields() {
        // Status has to stay first: INotificationPacket compares the name of element 0 with
        // "Status".
        return std::tuple{Field{"Status", &NotificationMarketChanged::Status},
                          Field{"ExpirationTime", &NotificationMarketChanged::ExpirationTime},
                          Field{"Products", &NotificationMarketChanged::Products}};
    }
};
