#pragma once

#include <chrono>
#include <cstdint>

namespace server {

// How battles are found and timed: the matchmaking estimate, when the bot steps in and how
// long it thinks, and the turn clock.
struct BattleSettings {
    // Sent to a searching player, rounded up to whole seconds.
    std::chrono::milliseconds Estimate{10'000};
    // How long after the estimate has run out a lone searching player gets the bot.
    std::chrono::milliseconds BotJoinDelay{1'000};
    // How long the bot, or the tutorial's opponent, waits before it moves.
    std::chrono::milliseconds BotThinkDelay{1'500};
    // The time limit of a turn, in the clock's seconds; the tutorial has none.
    std::int32_t TurnSeconds = 30;
    // How long one second of the turn clock lasts; tests shorten it.
    std::chrono::milliseconds TurnSecond{1'000};
};

}  // namespace server
