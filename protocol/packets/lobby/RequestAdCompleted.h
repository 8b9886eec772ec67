#pragma once

#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/AdReason.h"

// Reports a rewarded advertisement watched to the end.
struct RequestAdCompleted {
    AdReason Reason = ::AdReason::QuestEssence;

    static constexpr std::string_view PacketName = "RequestAdCompleted";
    static constexpr auto Fields() {
        return std::tuple{Field{"Reason", &RequestAdCompleted::Reason}};
    }
};
