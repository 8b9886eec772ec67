#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/data/LdbToken.h"
#include "protocol/model/Ability.h"
#include "protocol/model/HistoryItem.h"
#include "server/game/rules/Battle.h"
#include "server/game/rules/BattleSetup.h"

// Small boards, tokens and readable histories for the rules tests. The players are "A" and
// "B"; with decks of four, A's tokens are 0 to 3 and B's 4 to 7. The board:
//
//     y=1:  0C  1   2C  3#
//     y=0:  4   5   6   7C
class BattleTestKit {
public:
    static constexpr std::int32_t N = 1, E = 4, S = 16, W = 64;

    static LdbToken Unit(Ability ability, std::int32_t health, std::int32_t arrows = 0,
                         std::int32_t walls = 0);
    static LdbToken Spell(Ability ability, std::int32_t cost);
    // A unit of health 1 with neither arrows nor walls.
    static LdbToken Pawn();

    static server::BattleMap Board();
    // Decks shorter than four are filled up with pawns; the seed makes `first` move first.
    static server::BattleSetup Setup(std::vector<LdbToken> deckA, std::vector<LdbToken> deckB,
                                     int first = 0);
    static std::uint64_t SeedWhereFirst(const server::BattleSetup& setup, int first);

    // Plays the listed turn of the player on move; a failure when it is not listed.
    static void Play(server::Battle& battle, int token, int tile, int rotation = 0);

    // Each item as one short line, read through HistoryItem::Parse, e.g. "Placed t0 @5 r0
    // a=E w=", "Score @6 +1 enemy =2 A3 B1", "Health t4 =0 from W", "Turn B #1".
    static std::vector<std::string> Describe(const std::vector<HistoryItem>& history);
};
