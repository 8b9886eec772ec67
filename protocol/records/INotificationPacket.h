#pragma once

#include <concepts>
#include <string_view>
#include <tuple>

#include "protocol/records/IPacket.h"
#include "protocol/records/NotificationStatus.h"

// A packet the server sends: its first field is its Status.
template <typename T>
concept INotificationPacket = IPacket<T> && std::same_as<decltype(T::Status), NotificationStatus> &&
    (std::get<0>(T::Fields()).Name == std::string_view{"Status"});
