#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/container/static_vector.hpp>

#include "protocol/model/C.h"
#include "protocol/model/DirectionMask.h"
#include "protocol/model/GameEndedInfo.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/PlayersTurn.h"
#include "protocol/model/State.h"
#include "server/game/rules/BattleSetup.h"

namespace server {

// One battle played by our rules: the board, both hands, mana and score, whose turn it is,
// and the history items every change produces. Each change makes one new state, with
// CurrentTurn one higher. What the abilities do is told in Abilities.h.
//
// Score: the worth of the tiles a player holds, plus the first-turn point of the player who
// moves second (who also starts with 1 mana). Holding all three crowned tiles when the
// battle ends makes each of them worth CrownBonusPerTile more. A cast spell stays on the
// board on its target tile; a dead unit stays on its tile with health 0 until a unit is put
// there. The battle ends when no free playable tile is left or neither player has a legal
// turn, which includes both hands being empty; the coins and fame each result pays are the
// Rewards table of Battle.cpp.
class Battle {
public:
    static constexpr std::int32_t CrownBonusPerTile = 1;
    static constexpr std::int32_t LightningDamage = 2;
    static constexpr std::int32_t LarvaMana = 2;
    static constexpr std::size_t MaxTiles = 64;

    // Throws std::invalid_argument for a setup no battle can start from: more than MaxTiles
    // tiles, not exactly three crowned playable tiles, a cell used twice, an empty or repeated
    // player id, a deck outside C's deck sizes, a unit without health or with arrows or walls off
    // the four sides.
    explicit Battle(BattleSetup setup);

    // What a turn would lead to, for judging it: both players' score, mana and health on
    // the board once it is played. Nothing is recorded and nobody is told of an end.
    struct Outcome {
        std::array<std::int32_t, 2> Score{};
        std::array<std::int32_t, 2> Mana{};
        std::array<std::int32_t, 2> LivingHealth{};
    };
    // The index and rotation must be valid as for ApplyTurn.
    Outcome Try(int turnIndex, int rotation) const;

    // Plays AvailableTurns()[turnIndex] of the player on move, turned by `rotation` clockwise
    // quarter turns. False, with nothing changed, when the battle is over, the index is not
    // in the list or the rotation is not 0 to 3.
    bool ApplyTurn(int turnIndex, int rotation);
    // The player on move ran out of time and the turn passes; false when the battle is over.
    bool Timeout();
    // False when the battle is over or the id is not one of its players'.
    bool Surrender(std::string_view playerId);

    ::State BuildState() const;
    // The items that led from the previous state to this one.
    const std::vector<HistoryItem>& TurnHistory() const { return _history; }
    const std::vector<PlayersTurn>& AvailableTurns() const { return _turns; }
    bool Ended() const { return _ended; }
    // One entry per player, in the setup's order, once the battle has ended.
    const std::vector<GameEndedInfo>& Results() const { return _results; }

    // Players are named by their index in the setup.
    int CurrentPlayer() const { return _current; }
    int FirstPlayer() const { return _first; }
    const std::string& PlayerId(int player) const;
    std::int32_t Score(int player) const;
    std::int32_t Mana(int player) const { return _sides[player].Mana; }
    // The health of the player's units standing on the board.
    std::int32_t LivingHealth(int player) const;
    // The number of the last TurnChanged: the turn being played, while the battle runs.
    std::uint32_t TurnNumber() const { return _nextTurnNumber - 1; }
    std::int32_t CurrentTurn() const { return _currentTurn; }
    const std::string& GameId() const;

    DirectionMask ArrowMask(int tokenId) const { return DirectionMask(_tokens[tokenId].Arrows); }
    DirectionMask WallMask(int tokenId) const { return DirectionMask(_tokens[tokenId].Walls); }

private:
    struct Setup;
    struct TrialTag {};

    // A throwaway copy of the board, hands and turn: it records no history, lists no turns
    // and reports no results.
    Battle(const Battle& other, TrialTag);

    struct Cell {
        std::int8_t Owner = -1;
        std::int32_t Worth = 0;
        // The living unit standing on the tile, or -1.
        std::int32_t Unit = -1;
        // The unit that died here last and still lies here, or -1.
        std::int32_t Fallen = -1;
    };
    struct Token {
        std::int8_t Owner = 0;
        std::int32_t Arrows = 0;
        std::int32_t Walls = 0;
        // A spell's mana cost.
        std::int32_t Health = 0;
        std::int32_t MaxHealth = 0;
        std::int32_t Tile = 0;
        bool Placed = false;
        // A skeleton has used its one escape from death.
        bool Risen = false;
    };
    struct Wall {
        std::int32_t TileA = 0;
        std::int32_t TileB = 0;
        // The token whose wall it is.
        std::int32_t Owner = 0;
    };
    struct Side {
        std::int32_t Mana = 0;
        // Points that come from no tile: the first-turn compensation.
        std::int32_t Bonus = 0;
    };

    void Play(PlayersTurn turn, int rotation);
    void PlaceUnit(int token, int tile, int rotation);
    void CastSpell(int token, int tile, int rotation);
    void OnPlaced(int token);
    void Attack(int attacker, Direction side);
    void Capture(int tile, int player);
    // True when the hit killed the unit.
    bool Hit(int token, std::int32_t damage, Direction from);
    void Kill(int token);
    void AddMana(int player, std::int32_t amount, int tile);
    void AddWall(int tileA, int tileB, int owner);
    void BreakWall(std::size_t wall);
    void ChangeWorth(int tile, std::int32_t delta);
    void ReturnToHand(int token);

    // Passes the turn to `next`, skipping a player without a legal turn, or ends the battle.
    void AdvanceTurn(int next);
    void Finish();
    void EndWith(std::array<GameEndReason, 2> reasons);
    // Fills `turns` when given; tells whether the player has any legal turn.
    bool LegalTurns(int player, std::vector<PlayersTurn>* turns) const;
    bool HasFreeTile() const;
    bool AllCrowns(int player) const;
    int Neighbour(int tile, Direction side) const;
    int WallBetween(int tileA, int tileB) const;
    Ability AbilityOf(int token) const;

    // The values of a new history item of this kind, or null when nothing is recorded.
    HistoryItemData* Record(const char* kind);
    void RecordTrigger(int token);
    void RecordHealth(int token, Direction from);
    std::vector<PlayerScore> PlayersScore() const;

    // The bot tries every turn on a copy of the play, so it lives in fixed-size storage.
    template <typename T, std::size_t Capacity>
    using Fixed = boost::container::static_vector<T, Capacity>;

    std::shared_ptr<const Setup> _setup;
    Fixed<Cell, MaxTiles> _cells;
    Fixed<Token, 2 * C::DeckSizeMax> _tokens;
    // A wall stands between two side neighbours, and a tile has at most two of its own.
    Fixed<Wall, 2 * MaxTiles> _walls;
    std::array<Side, 2> _sides{};
    int _first = 0;
    int _current = 0;
    std::uint32_t _nextTurnNumber = 0;
    std::int32_t _currentTurn = 0;
    bool _ended = false;
    bool _trial = false;
    std::vector<PlayersTurn> _turns;
    std::vector<HistoryItem> _history;
    std::vector<GameEndedInfo> _results;
};

}  // namespace server
