#pragma once

#include <cstdint>

// Why a rewarded advertisement was watched.
enum class AdReason : int32_t {
    QuestEssence = 0,
};
