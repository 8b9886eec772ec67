/*
 * Builds small fixed battles for rules tests and turns their histories into text a test can
 * compare. Setup pads two decks, puts them on the board and searches for a seed that gives the
 * wanted first player; a test then builds a Battle from the result. Play drives that battle by
 * token and tile instead of by turn index, and Describe parses history items and formats them
 * through Line. The kit holds no state between calls, only constant name tables.
 */
#include "tests/server/game/BattleTestKit.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "protocol/model/AbilityTriggered.h"
#include "protocol/model/ArrowsRemoved.h"
#include "protocol/model/GameEnded.h"
#include "protocol/model/ManaAdded.h"
#include "protocol/model/ManaRemoved.h"
#include "protocol/model/ScoreChanged.h"
#include "protocol/model/TileCaptured.h"
#include "protocol/model/TokenAttacked.h"
#include "protocol/model/TokenHealthChanged.h"
#include "protocol/model/TokenKilled.h"
#include "protocol/model/TokenPlaced.h"
#include "protocol/model/TokenRemoved.h"
#include "protocol/model/TurnChanged.h"
#include "protocol/model/WallAdded.h"
#include "protocol/model/WallBroken.h"
#include "server/game/rules/Maps.h"

using server::Battle;
using server::BattleSetup;

namespace {

// Indexed by the numeric value of Ability, so the order must follow the enum: entry 0 is "None",
// entry 21 "Lich". Lookups go through at(), which throws on a value of 22 or more instead of
// reading past the end.
constexpr std::array<const char*, 22> AbilityNames{
    "None",         "Viking",        "Chieftain",   "Berserker", "Yeti",          "SnowWolf",
    "BattleTrance", "TacticalPlans", "Bear",        "Crab",      "Larva",         "Spider",
    "Wasp",         "DarkWolf",      "Lightning",   "Curse",     "Disembodiment", "Sacrifice",
    "Necromash",    "Skeleton",      "Necromancer", "Lich"};

// Indexed by the numeric value of a player's end reason, with the same need to keep the enum's
// order.
constexpr std::array<const char*, 4> ReasonNames{"Won", "Draw", "Defeat", "Surrender"};

std::string Masked(DirectionMask mask) {
    return mask.ToString();
}

std::string From(Direction direction) {
    return direction == Direction::None ? "None" : direction.ToString();
}

// Tries the concrete item types in turn and formats the first that matches. A type without a
// branch here comes out as "?", so a new kind of item needs its own branch before tests can
// compare it.
std::string Line(const IHistoryItem& item) {
    std::ostringstream out;
    if (auto* i = dynamic_cast<const TokenPlaced*>(&item)) {
        out << "Placed t" << i->TokenId << " @" << i->TileId << " r" << i->Rotation
            << " a=" << Masked(i->ArrowMask) << " w=" << Masked(i->WallMask) << " by "
            << i->PlayerId;
    } else if (auto* i = dynamic_cast<const TileCaptured*>(&item)) {
        out << "Captured @" << i->TileId << " by " << i->PlayerId;
    } else if (auto* i = dynamic_cast<const ScoreChanged*>(&item)) {
        // Streams print a minus but no plus, so the plus is added by hand for zero and above: 1
        // gives "+1", 0 gives "+0", -1 gives "-1".
        out << "Score @" << i->TileId << ' ' << (i->Delta >= 0 ? "+" : "") << i->Delta
            << (i->CaptureEnemyTile ? " enemy" : "") << " =" << i->Score;
        for (const PlayerScore& score : i->PlayersScore)
            out << ' ' << score.PlayerId << score.Value
                << (score.AllCrownedTilesCaptured ? "*" : "");
    } else if (auto* i = dynamic_cast<const ManaAdded*>(&item)) {
        out << "Mana+ " << i->PlayerId << '=' << i->Mana << " @" << i->TileId;
    } else if (auto* i = dynamic_cast<const ManaRemoved*>(&item)) {
        out << "Mana- " << i->PlayerId << '=' << i->Mana << " @" << i->TileId;
    } else if (auto* i = dynamic_cast<const WallAdded*>(&item)) {
        out << "Wall+ " << i->TileIdA << '|' << i->TileIdB;
    } else if (auto* i = dynamic_cast<const WallBroken*>(&item)) {
        out << "Wall- " << i->TileIdA << '|' << i->TileIdB;
    } else if (auto* i = dynamic_cast<const TokenAttacked*>(&item)) {
        out << "Attack t" << i->TokenId << " >" << i->TargetTileId;
    } else if (auto* i = dynamic_cast<const TokenHealthChanged*>(&item)) {
        out << "Health t" << i->TokenId << " =" << i->Health << " from " << From(i->FromDirection);
    } else if (auto* i = dynamic_cast<const TokenKilled*>(&item)) {
        out << "Killed t" << i->TokenId << " @" << i->TileId;
    } else if (auto* i = dynamic_cast<const TokenRemoved*>(&item)) {
        out << "Removed t" << i->TokenId << " @" << i->TileId << " w=" << Masked(i->WallMask);
    } else if (auto* i = dynamic_cast<const ArrowsRemoved*>(&item)) {
        out << "Arrows- t" << i->TokenId << ' ' << Masked(i->ArrowMask);
    } else if (auto* i = dynamic_cast<const AbilityTriggered*>(&item)) {
        out << "Ability " << AbilityNames.at(static_cast<std::size_t>(i->AbilityType)) << " t"
            << i->TokenId;
    } else if (auto* i = dynamic_cast<const TurnChanged*>(&item)) {
        out << (i->TurnSkip ? "Skip " : "Turn ") << i->PlayerId << " #" << i->TurnNumber;
    } else if (auto* i = dynamic_cast<const GameEnded*>(&item)) {
        out << "Ended";
        // One entry per player, for instance " A:Won 10c +5f" for 10 coins and a fame gain of 5.
        for (const GameEndedInfo& info : i->Info)
            out << ' ' << info.PlayerId << ':'
                << ReasonNames.at(static_cast<std::size_t>(info.Reason)) << ' ' << info.CoinsAmount
                << "c " << (info.FameDelta >= 0 ? "+" : "") << info.FameDelta << 'f';
    } else {
        out << "?";
    }
    return out.str();
}

}  // namespace

LdbToken BattleTestKit::Unit(Ability ability, std::int32_t health, std::int32_t arrows,
                             std::int32_t walls) {
    LdbToken token;
    // The id comes from the ability alone, so two units with the same ability share an id even
    // when their health, arrows or walls differ.
    token.Id = "TOK_" + std::string(AbilityNames.at(static_cast<std::size_t>(ability)));
    token.Ability = ability;
    token.Health = {health};
    token.Arrows = {arrows};
    token.Walls = {walls};
    return token;
}

// The cost travels in the Health field; arrows and walls stay at their default of 0.
LdbToken BattleTestKit::Spell(Ability ability, std::int32_t cost) {
    return Unit(ability, cost);
}

LdbToken BattleTestKit::Pawn() {
    return Unit(Ability::None, 1);
}

server::BattleMap BattleTestKit::Board() {
    constexpr std::array<const char*, 2> rows{"C.C#", "...C"};
    return {"Board", Camp::Forest, 0x112233FF, 0x445566FF,
            server::Maps::Draw(rows, 0, 1, "Forest")};
}

BattleSetup BattleTestKit::Setup(std::vector<LdbToken> deckA, std::vector<LdbToken> deckB,
                                 int first) {
    BattleSetup setup;
    setup.GameId = "game-1";
    setup.Map = Board();
    setup.Players[0] = {"A", "Alice", "AVA_A", {}};
    setup.Players[1] = {"B", "Bob", "AVA_B", {}};
    for (std::vector<LdbToken>* deck : {&deckA, &deckB}) {
        // Works on the by-value parameters, so the caller's decks stay as they were. An empty deck
        // becomes four pawns, and one of four or more is left alone.
        while (deck->size() < 4)
            deck->push_back(Pawn());
    }
    for (const LdbToken& token : deckA)
        setup.Players[0].Deck.push_back({token, 1});
    for (const LdbToken& token : deckB)
        setup.Players[1].Deck.push_back({token, 1});
    // Has to come last: the search builds battles from this setup, so the map and both decks must
    // already be final for the seed found to hold.
    setup.Seed = SeedWhereFirst(setup, first);
    return setup;
}

// Tries seeds from 0 upwards on a copy and returns the smallest one that fits. The loop has no
// other exit, so first must be a value that FirstPlayer() can return.
std::uint64_t BattleTestKit::SeedWhereFirst(const BattleSetup& setup, int first) {
    BattleSetup trial = setup;
    for (trial.Seed = 0;; ++trial.Seed) {
        if (Battle(trial).FirstPlayer() == first) return trial.Seed;
    }
}

// Looks up the index that ApplyTurn expects in the current list of turns, and returns right after
// applying, so the list is not read again once the battle has moved on. Both failures are
// non-fatal: the calling test carries on.
void BattleTestKit::Play(Battle& battle, int token, int tile, int rotation) {
    const auto& turns = battle.AvailableTurns();
    for (std::size_t i = 0; i < turns.size(); ++i) {
        if (turns[i].TokenId == token && turns[i].TargetTileId == tile) {
            EXPECT_TRUE(battle.ApplyTurn(static_cast<int>(i), rotation));
            return;
        }
    }
    ADD_FAILURE() << "token " << token << " cannot go to tile " << tile;
}

std::vector<std::string> BattleTestKit::Describe(const std::vector<HistoryItem>& history) {
    std::vector<std::string> lines;
    for (const HistoryItem& item : history) {
        // An item that does not parse still yields a line, "unknown" and its T, so lines and items
        // keep matching positions.
        const auto parsed = item.Parse();
        lines.push_back(parsed ? Line(*parsed) : "unknown " + item.T);
    }
    return lines;
}
