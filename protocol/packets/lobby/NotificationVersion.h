#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "protocol/data/Ldb.h"
#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The answer to the version check: NotSupported when this client must be updated, and the
// design database when the stored one is out of date. An LDB without a Hash brings none.
struct NotificationVersion {
    NotificationStatus Status = NotificationStatus::Ok;
    std::int32_t ApiVersion = 0;
    Ldb LDB;

    static constexpr std::string_view PacketName = "NotificationVersion";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationVersion::Status},
                          Field{"ApiVersion", &NotificationVersion::ApiVersion},
                          Field{"LDB", &NotificationVersion::LDB}};
    }
};
