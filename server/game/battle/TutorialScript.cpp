#include "server/game/battle/TutorialScript.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "protocol/model/DirectionMask.h"
#include "server/core/SecureRandom.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/rules/Battle.h"
#include "server/game/rules/Maps.h"

namespace server {

namespace {

constexpr int Player = 0;
constexpr std::int32_t E = 4, S = 16, W = 64;

// Token ids 0 to 3 are the player's, 4 to 7 the opponent's.
constexpr std::array<std::string_view, 4> PlayerTokens{"TUT_Recruit", "TUT_Scout", "TUT_Guard",
                                                       "TUT_Lightning"};
constexpr std::array<std::string_view, 4> OpponentTokens{"TUT_Raider", "NRT_SnowWolf", "TUT_Brute",
                                                         "TUT_Raider"};

struct Move {
    std::int32_t CurrentTurn;
    std::int32_t Token;
    int X;
    int Y;
    // For the player: the arrows the client has them turn the token to, or 0 for any; for
    // the opponent: its clockwise quarter turns.
    std::int32_t Turning;
};

// The board, tiles by cell from (-1, 1):   #  .  .  C
//                                          .  C  .  .
//                                          .  .  C  #
constexpr std::array<Move, 4> Lessons{{
    // The Recruit anywhere; this is the tile the score explanation points at.
    {0, 0, -1, 0, 0},
    // The Scout east of (0, 1) kills the Raider on (1, 1) and takes its tile.
    {2, 1, 0, 1, E},
    // The Guard on (1, 0) takes (1, -1) to its south and (0, 0) to its west.
    {4, 2, 1, 0, S | W},
    // Lightning on the Brute.
    {6, 3, 2, 0, 0},
}};

constexpr std::array<Move, 4> OpponentMoves{{
    // A Raider of health 1, its arrow off the board.
    {1, 4, 1, 1, 0},
    // The snow wolf turned to arrows N and E takes the free (0, 0) and (1, -1).
    {3, 5, 0, -1, 3},
    // The Brute hits the Guard from the east and waits for the spell.
    {5, 6, 2, 0, 0},
    {7, 7, 2, 1, 0},
}};

std::vector<StoredToken> Deal(const std::array<std::string_view, 4>& ids,
                              const DesignDatabase& design) {
    std::vector<StoredToken> deck;
    for (const std::string_view id : ids) {
        const LdbToken* token = design.FindToken(id);
        if (!token) throw std::logic_error("the design database has no " + std::string(id));
        deck.push_back({*token, 1});
    }
    return deck;
}

int TileAt(int x, int y) {
    const auto& tiles = Maps::Find(TutorialScript::MapName)->Tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].CellIndex.X == x && tiles[i].CellIndex.Y == y) return static_cast<int>(i);
    }
    return -1;
}

// The index of the move among the available turns, or -1.
int Find(const Battle& battle, const Move& move) {
    const auto& turns = battle.AvailableTurns();
    const int tile = TileAt(move.X, move.Y);
    const auto found = std::find_if(turns.begin(), turns.end(), [&](const PlayersTurn& turn) {
        return turn.TokenId == move.Token && turn.TargetTileId == tile;
    });
    return found == turns.end() ? -1 : static_cast<int>(found - turns.begin());
}

// The lesson's move, or the first available one of its token, or the first of all.
HistoryItem Demonstration(const Battle& battle, const Move& lesson) {
    const auto& turns = battle.AvailableTurns();
    int index = Find(battle, lesson);
    if (index < 0) {
        const auto sameToken = std::find_if(turns.begin(), turns.end(), [&](const PlayersTurn& t) {
            return t.TokenId == lesson.Token;
        });
        index = sameToken == turns.end() ? 0 : static_cast<int>(sameToken - turns.begin());
    }
    const PlayersTurn& turn = turns[index];
    HistoryItem item{"TutorialShowUnitDragging", {}};
    item.D.TokenId = turn.TokenId;
    item.D.TileId = turn.TargetTileId;
    DirectionMask arrows = battle.ArrowMask(turn.TokenId);
    for (int rotation = 0; lesson.Turning != 0 && rotation < 4; ++rotation) {
        if (arrows.ToInt() == lesson.Turning) {
            item.D.Rotation = rotation;
            break;
        }
        arrows = arrows.NextCW4();
    }
    return item;
}

}  // namespace

StoredBattle TutorialScript::Make(std::string gameId, StoredPlayer player, std::uint64_t seed,
                                  const DesignDatabase& design) {
    player.Deck = Deal(PlayerTokens, design);
    StoredPlayer opponent{SecureRandom::Guid(), "Enemy", "AVA_Northerners", true,
                          Deal(OpponentTokens, design)};
    StoredBattle battle{std::move(gameId),
                        GameType::Tutorial,
                        std::string(MapName),
                        seed,
                        {std::move(player), std::move(opponent)}};
    while (Battle(battle.Setup()).FirstPlayer() != Player)
        ++battle.Seed;
    return battle;
}

std::optional<Bot::Choice> TutorialScript::OpponentTurn(const Battle& battle, Bot& bot) {
    for (const Move& move : OpponentMoves) {
        if (move.CurrentTurn != battle.CurrentTurn()) continue;
        if (const int index = Find(battle, move); index >= 0)
            return Bot::Choice{index, move.Turning};
    }
    return bot.Choose(battle);
}

std::vector<HistoryItem> TutorialScript::History(const Battle& battle) {
    std::vector<HistoryItem> items = battle.TurnHistory();
    const std::int32_t turn = battle.CurrentTurn();
    if (turn == 0) items.insert(items.begin(), {"TutorialWelcomeMessage", {}});
    if (!battle.Ended() && battle.CurrentPlayer() == Player) {
        if (turn == 2) items.push_back({"TutorialScoresExplanation", {}});
        for (const Move& lesson : Lessons) {
            if (lesson.CurrentTurn == turn) items.push_back(Demonstration(battle, lesson));
        }
    }
    const auto ended = std::find_if(items.begin(), items.end(),
                                    [](const HistoryItem& item) { return item.T == "GameEnded"; });
    if (ended != items.end() &&
        std::none_of(ended->D.Info.begin(), ended->D.Info.end(), [](const GameEndedInfo& info) {
            return info.Reason == GameEndReason::Surrender;
        })) {
        items.insert(ended, {"TutorialEndOfGameExplanation", {}});
    }
    return items;
}

}  // namespace server
