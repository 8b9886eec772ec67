#pragma once

#include <chrono>
#include <cstdint>

#include "protocol/model/Rarity.h"

// The win-strike quest as the lobby shows it, built from NotificationQuestChanged: the wins
// so far, the wins it takes, the rarity of the reward, and until when the quest recharges.
struct StrikeQuest {
    int32_t CurrentStrike = 0;
    int32_t StrikeLength = 0;
    Rarity StrikeRarity = Rarity::Common;
    std::chrono::system_clock::time_point StrikeTime;
};
