#pragma once

#include <chrono>
#include <cstdint>

#include "protocol/model/AdReason.h"

// The advertisement quest as the lobby shows it, built from NotificationQuestChanged: why
// the advertisement is watched, the essence offered, and until when the quest recharges.
struct AdQuest {
    ::AdReason Reason = ::AdReason::QuestEssence;
    int32_t Amount = 0;
    std::chrono::system_clock::time_point QuestTime;
};
