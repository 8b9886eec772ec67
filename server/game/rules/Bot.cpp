/*
 * Picks a move by playing candidate turns on trial copies of the battle and turning each outcome
 * into one number. Choose values the turns in their distinct rotations, finds the highest value,
 * then draws among the choices close to it. A draw moves the generator on, so repeating a bot's
 * game needs the same seed and the same sequence of calls.
 */
#include "server/game/rules/Bot.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "server/game/rules/Battle.h"

namespace server {

namespace {

// Choices whose value is within this of the best are drawn among.
constexpr std::int64_t NearEqual = 5;

// A point of score outweighs any mana, and a point of mana any health.
std::int64_t Value(const Battle::Outcome& outcome, int me) {
    const int other = 1 - me;
    // A score lead of 1, mana 2 behind and health 3 ahead give 1000 - 20 + 3 = 983.
    return 1000 * static_cast<std::int64_t>(outcome.Score[me] - outcome.Score[other]) +
           10 * static_cast<std::int64_t>(outcome.Mana[me] - outcome.Mana[other]) +
           (outcome.LivingHealth[me] - outcome.LivingHealth[other]);
}

}  // namespace

std::optional<Bot::Choice> Bot::Choose(const Battle& battle) {
    if (battle.Ended() || battle.AvailableTurns().empty()) return std::nullopt;
    const int me = battle.CurrentPlayer();
    const auto& turns = battle.AvailableTurns();
    std::vector<std::pair<std::int64_t, Choice>> tried;
    tried.reserve(turns.size() * 4);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        DirectionMask arrows = battle.ArrowMask(turns[i].TokenId);
        DirectionMask walls = battle.WallMask(turns[i].TokenId);
        const DirectionMask firstArrows = arrows;
        const DirectionMask firstWalls = walls;
        for (int rotation = 0; rotation < 4; ++rotation) {
            if (rotation > 0) {
                arrows = arrows.NextCW4();
                walls = walls.NextCW4();
                // Arrows on two opposite sides and no walls look the same again after two quarter
                // turns, so rotations 2 and 3 are not tried.
                if (arrows == firstArrows && walls == firstWalls) break;
            }
            const Battle::Outcome outcome = battle.Try(static_cast<int>(i), rotation);
            tried.push_back({Value(outcome, me), {static_cast<int>(i), rotation}});
        }
    }
    std::int64_t best = tried.front().first;
    for (const auto& [value, choice] : tried)
        best = std::max(best, value);
    std::vector<Choice> near;
    for (const auto& [value, choice] : tried) {
        // With a best of 1010, 1005 stays and 1004 drops out. The best itself passes, so Below
        // gets a count of at least 1.
        if (value >= best - NearEqual) near.push_back(choice);
    }
    return near[_random.Below(static_cast<std::uint32_t>(near.size()))];
}

}  // namespace server
