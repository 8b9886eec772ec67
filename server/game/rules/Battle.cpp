/*
 * Plays one battle on a small tile board, from checking the setup to paying the rewards. The
 * constructor puts the fixed facts into a shared Setup and passes the first turn to a drawn
 * player. A turn then runs from ApplyTurn through Play to PlaceUnit or CastSpell, whose effects
 * come down to Attack, Hit, Kill, Capture and the wall, worth and mana helpers, and AdvanceTurn
 * lists the next player's turns or ends the battle. Tokens and tiles refer to each other by index,
 * so a token id fits both _tokens and Setup::Kinds, and a tile id fits _cells, Neighbours and the
 * map's tiles. Effects report through Record, which gives null in a trial, so Try runs the same
 * rules on a copy without writing history.
 */
#include "server/game/rules/Battle.h"

#include <algorithm>
#include <bit>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

#include "protocol/data/StringExtenstions.h"
#include "protocol/model/C.h"
#include "server/game/rules/Abilities.h"
#include "server/game/rules/SplitMix64.h"

namespace server {

namespace {

// The sides arrows and walls stand on: N, E, S and W.
constexpr std::int32_t SideBits = 1 | 4 | 16 | 64;

struct Reward {
    std::int32_t Coins;
    std::int32_t Fame;
};

// Indexed by GameEndReason: Won, Draw, Defeat, Surrender.
constexpr std::array<Reward, 4> Rewards{{{20, 25}, {10, 0}, {5, -10}, {0, -15}}};

// Turns a side mask clockwise one quarter at a time. With N, E, S and W as 1, 4, 16 and 64, mask 5
// (N and E) turned once becomes 20 (E and S).
std::int32_t Rotated(std::int32_t mask, int quarterTurns) {
    DirectionMask rotated(mask);
    for (int i = 0; i < quarterTurns; ++i)
        rotated = rotated.NextCW4();
    return rotated.ToInt();
}

// Reads a per-level list in which level 1 is the first entry. Levels below 1 use the first entry
// and levels past the end use the last: {3, 4, 6} at level 5 gives min(4, 2) = 2, so 6. An empty
// list gives 0, which the constructor rejects for a unit's health but takes as "none" for arrows
// and walls.
std::int32_t AtLevel(const std::vector<std::int32_t>& values, std::int32_t level) {
    if (values.empty()) return 0;
    const std::size_t index = static_cast<std::size_t>(std::max(0, level - 1));
    return values[std::min(index, values.size() - 1)];
}

void Require(bool condition, const char* message) {
    if (!condition) throw std::invalid_argument(message);
}

}  // namespace

// What stays fixed for the whole battle. A battle and its trial copies share one Setup through a
// pointer to const, so copying the play does not copy decks, names or map.
struct Battle::Setup {
    struct Kind {
        std::string Id;
        ::Ability Ability = Ability::None;
        bool Spell = false;
        // Arrows and walls as dealt, before any rotation. The token's own masks change in play,
        // and ReturnToHand restores them from here.
        std::int32_t Arrows = 0;
        std::int32_t Walls = 0;
        // A spell's mana cost.
        std::int32_t Health = 0;
    };

    BattleSetup Source;
    // By token id: the first player's deck, then the second's.
    std::vector<Kind> Kinds;
    // By tile id, the tile on each side in Direction::All4 order, or -1.
    std::vector<std::array<std::int32_t, 4>> Neighbours;
    // The ids of the three crowned tiles, gathered once so that AllCrowns and Finish need not
    // search the map.
    std::vector<std::int32_t> Crowns;
};

Battle::Battle(BattleSetup source) {
    auto setup = std::make_shared<Setup>();
    const BattleMap& map = source.Map;
    // Comes before any cell is added, because _cells has a fixed capacity of MaxTiles.
    Require(map.Tiles.size() <= MaxTiles, "Battle: too many tiles");
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> byCell;
    for (std::size_t i = 0; i < map.Tiles.size(); ++i) {
        const TileState& tile = map.Tiles[i];
        // The emplace reports false when the cell is already a key, which is how a second tile on
        // one cell is found.
        Require(byCell
                    .emplace(std::pair{tile.CellIndex.X, tile.CellIndex.Y},
                             static_cast<std::int32_t>(i))
                    .second,
                "Battle: two tiles on one cell");
        Require(!tile.Crown || tile.Playable, "Battle: a crowned tile must be playable");
        if (tile.Crown) setup->Crowns.push_back(static_cast<std::int32_t>(i));
    }
    Require(setup->Crowns.size() == 3, "Battle: a map needs exactly three crowned tiles");
    // A second pass, since a tile's neighbour may come later in the list and byCell must be
    // complete before it is searched.
    for (const TileState& tile : map.Tiles) {
        std::array<std::int32_t, 4> neighbours{};
        for (std::size_t s = 0; s < Direction::All4.size(); ++s) {
            const engine::Vector2Int delta = Direction::All4[s].Delta();
            const auto found =
                byCell.find({tile.CellIndex.X + delta.x, tile.CellIndex.Y + delta.y});
            neighbours[s] = found == byCell.end() ? -1 : found->second;
        }
        setup->Neighbours.push_back(neighbours);
        // A cell starts with no owner and no unit. A playable tile is worth 1 and any other 0, so
        // only the former adds to a score when it is taken.
        _cells.push_back({-1, tile.Playable ? 1 : 0, -1});
    }

    const auto& players = source.Players;
    // The ids must differ because Surrender takes the first player whose id matches.
    Require(!IsEmptyGuid(players[0].Id) && !IsEmptyGuid(players[1].Id) &&
                players[0].Id != players[1].Id,
            "Battle: two players with distinct ids are needed");
    // Token ids run on from one deck to the next: with decks of 4 and 5 tokens the first player
    // has ids 0 to 3 and the second 4 to 8. The size check also keeps _tokens within its fixed
    // capacity.
    for (std::int8_t owner = 0; owner < 2; ++owner) {
        const auto& deck = players[owner].Deck;
        Require(deck.size() >= static_cast<std::size_t>(C::DeckSizeMin) &&
                    deck.size() <= static_cast<std::size_t>(C::DeckSizeMax),
                "Battle: a deck holds 4 to 6 tokens");
        for (const DeckToken& dealt : deck) {
            const LdbToken& record = dealt.Token;
            Setup::Kind kind{record.Id, record.Ability, Abilities::IsSpell(record.Ability)};
            kind.Health = AtLevel(record.Health, dealt.Level);
            // A spell keeps empty arrow and wall masks, and its Health holds the mana cost, which
            // may be 0. A unit needs at least 1, as a unit token with health 0 counts as dead.
            if (!kind.Spell) {
                kind.Arrows = AtLevel(record.Arrows, dealt.Level);
                kind.Walls = AtLevel(record.Walls, dealt.Level);
                Require(kind.Health > 0, "Battle: a unit needs health");
                Require((kind.Arrows & ~SideBits) == 0 && (kind.Walls & ~SideBits) == 0,
                        "Battle: arrows and walls stand on the four sides only");
            }
            Require(kind.Health >= 0, "Battle: a spell's cost cannot be negative");
            Token token;
            token.Owner = owner;
            token.Arrows = kind.Arrows;
            token.Walls = kind.Walls;
            token.Health = token.MaxHealth = kind.Health;
            _tokens.push_back(token);
            setup->Kinds.push_back(std::move(kind));
        }
    }
    // The seed is read before source is moved away on the next line. The references map and
    // players point into source too, so they must not be used after the move.
    SplitMix64 random(source.Seed);
    setup->Source = std::move(source);
    _setup = std::move(setup);

    _first = static_cast<int>(random.Below(2));
    // Set before AdvanceTurn, which reads the mana to see which spells each player can pay for.
    _sides[1 - _first] = {1, 1};
    // Opens the history with turn number 0 and fills the first list of turns. It can also skip the
    // drawn player or end the battle at once, if there are no legal turns.
    AdvanceTurn(_first);
}

// Leaves _turns, _history and _results empty. A new member that the rules read or change must be
// added to this list, or trials would start from its default instead of the battle's value.
Battle::Battle(const Battle& other, TrialTag)
    : _setup(other._setup),
      _cells(other._cells),
      _tokens(other._tokens),
      _walls(other._walls),
      _sides(other._sides),
      _first(other._first),
      _current(other._current),
      _nextTurnNumber(other._nextTurnNumber),
      _currentTurn(other._currentTurn),
      _ended(other._ended),
      _trial(true) {}

// Takes the turn from this battle's list, as the trial's own list is empty. Play also runs
// AdvanceTurn, so when the turn ends the battle the score already includes the crown bonus from
// Finish.
Battle::Outcome Battle::Try(int turnIndex, int rotation) const {
    Battle trial(*this, TrialTag{});
    trial.Play(_turns[turnIndex], rotation);
    Outcome outcome;
    for (int player = 0; player < 2; ++player) {
        outcome.Score[player] = trial.Score(player);
        outcome.Mana[player] = trial.Mana(player);
        outcome.LivingHealth[player] = trial.LivingHealth(player);
    }
    return outcome;
}

bool Battle::ApplyTurn(int turnIndex, int rotation) {
    if (_ended || turnIndex < 0 || static_cast<std::size_t>(turnIndex) >= _turns.size() ||
        rotation < 0 || rotation > 3)
        return false;
    _history.clear();
    Play(_turns[turnIndex], rotation);
    // Counts states, not turns: when the opponent is skipped after this move, the turn number
    // rises by two but CurrentTurn by one.
    ++_currentTurn;
    return true;
}

// The board has not changed since the last AdvanceTurn, which made sure that the player on move
// has a legal turn. So the battle cannot end here, but the turn comes straight back if the
// opponent has none.
bool Battle::Timeout() {
    if (_ended) return false;
    _history.clear();
    AdvanceTurn(1 - _current);
    ++_currentTurn;
    return true;
}

// Either player may give up, on move or not. This goes to EndWith directly, so the scores are not
// compared and no crown bonus is added.
bool Battle::Surrender(std::string_view playerId) {
    if (_ended) return false;
    for (int player = 0; player < 2; ++player) {
        if (PlayerId(player) != playerId) continue;
        _history.clear();
        std::array<GameEndReason, 2> reasons{};
        reasons[player] = GameEndReason::Surrender;
        reasons[1 - player] = GameEndReason::Won;
        EndWith(reasons);
        ++_currentTurn;
        return true;
    }
    return false;
}

// Does no checks of its own. It relies on the turn coming from LegalTurns, which has tested the
// owner, the target and the mana.
void Battle::Play(PlayersTurn turn, int rotation) {
    if (turn.Spell)
        CastSpell(turn.TokenId, turn.TargetTileId, rotation);
    else
        PlaceUnit(turn.TokenId, turn.TargetTileId, rotation);
    AdvanceTurn(1 - _current);
}

// The order decides the result: the unit takes its tile, raises its walls, uses its placing
// ability and only then attacks. An enemy killed by the ability is therefore gone when the arrows
// strike, and the arrow takes the empty tile.
void Battle::PlaceUnit(int tokenId, int tile, int rotation) {
    const int me = _tokens[tokenId].Owner;
    Cell& cell = _cells[tile];
    // The dead unit lying here leaves the board. Its health stays 0, which keeps LegalTurns from
    // offering it again from the hand.
    if (cell.Fallen >= 0) _tokens[std::exchange(cell.Fallen, -1)].Placed = false;
    Token& token = _tokens[tokenId];
    token.Arrows = Rotated(token.Arrows, rotation);
    token.Walls = Rotated(token.Walls, rotation);
    token.Placed = true;
    token.Tile = tile;
    cell.Unit = tokenId;
    if (HistoryItemData* d = Record("TokenPlaced")) {
        d->PlayerId = PlayerId(me);
        d->TokenId = tokenId;
        d->TileId = tile;
        d->Rotation = rotation;
        d->ArrowMask = token.Arrows;
        d->WallMask = token.Walls;
    }
    Capture(tile, me);
    // One wall at most stands between two tiles. If there is one already it stays with its first
    // owner, which matters when ReturnToHand removes a unit's walls.
    for (Direction side : Direction::All4) {
        const int neighbour = Neighbour(tile, side);
        if (DirectionMask(token.Walls).Contains(side) && neighbour >= 0 &&
            WallBetween(tile, neighbour) < 0)
            AddWall(tile, neighbour, tokenId);
    }
    OnPlaced(tokenId);
    for (Direction side : Direction::All4) {
        if (DirectionMask(_tokens[tokenId].Arrows).Contains(side)) Attack(tokenId, side);
    }
}

void Battle::CastSpell(int tokenId, int tile, int rotation) {
    Token& spell = _tokens[tokenId];
    const int me = spell.Owner;
    // The spell is marked as placed but not entered in the cell, where the target unit stays.
    // Being placed, it is not offered by LegalTurns again.
    spell.Placed = true;
    spell.Tile = tile;
    if (HistoryItemData* d = Record("TokenPlaced")) {
        d->PlayerId = PlayerId(me);
        d->TokenId = tokenId;
        d->TileId = tile;
        d->Rotation = rotation;
    }
    _sides[me].Mana -= spell.Health;
    if (HistoryItemData* d = Record("ManaRemoved")) {
        d->PlayerId = PlayerId(me);
        d->Mana = _sides[me].Mana;
        d->TileId = tile;
    }
    RecordTrigger(tokenId);
    // The effects below need a living unit on the tile, because its id indexes _tokens. This rests
    // on Abilities::TargetOf giving these spells a unit as target.
    const int unit = _cells[tile].Unit;
    Token& target = _tokens[unit];
    switch (AbilityOf(tokenId)) {
        // The unit strikes again with the arrows it has now, under the same rules as when it was
        // placed, its own attack abilities included.
        case Ability::BattleTrance:
            for (Direction side : Direction::All4) {
                if (DirectionMask(target.Arrows).Contains(side)) Attack(unit, side);
            }
            break;
        // Walls go up on each side that has a neighbour and no wall yet, whatever the unit's wall
        // mask says. They belong to the unit, not to the spell.
        case Ability::TacticalPlans:
            for (Direction side : Direction::All4) {
                const int neighbour = Neighbour(tile, side);
                if (neighbour >= 0 && WallBetween(tile, neighbour) < 0)
                    AddWall(tile, neighbour, unit);
            }
            break;
        case Ability::Sacrifice: {
            // The health must be read before it is cleared. Kill is called directly and not
            // through Hit, so a Skeleton does not rise here. A Larva with 3 health yields 2 mana
            // from Kill and then 3 from the spell.
            const std::int32_t gain = target.Health;
            target.Health = 0;
            RecordHealth(unit, Direction::None);
            Kill(unit);
            AddMana(me, gain, tile);
            break;
        }
        case Ability::Lightning:
            Hit(unit, LightningDamage, Direction::None);
            break;
        case Ability::Curse:
            // The item carries the arrows being taken away, so it is written before the mask is
            // cleared.
            if (HistoryItemData* d = Record("ArrowsRemoved")) {
                d->TokenId = unit;
                d->ArrowMask = target.Arrows;
            }
            target.Arrows = 0;
            break;
        case Ability::Disembodiment:
            ReturnToHand(unit);
            break;
        default:
            break;
    }
}

// Applies the ability a unit has on being placed, once its tile is captured and its walls stand.
// Neighbours are reached without asking WallBetween, so walls do not stop these effects.
void Battle::OnPlaced(int tokenId) {
    const Token& token = _tokens[tokenId];
    const int me = token.Owner;
    const int enemy = 1 - me;
    const int tile = token.Tile;
    // The playable tiles on the four sides, with the index in Direction::All4 of the side
    // each lies on.
    std::array<std::pair<int, std::size_t>, 4> sides{};
    std::size_t count = 0;
    for (std::size_t s = 0; s < Direction::All4.size(); ++s) {
        const int neighbour = _setup->Neighbours[tile][s];
        if (neighbour >= 0 && _setup->Source.Map.Tiles[neighbour].Playable)
            sides[count++] = {neighbour, s};
    }
    const std::span around(sides.data(), count);
    const auto unitOf = [&](int t, int owner) {
        const int unit = _cells[t].Unit;
        return unit >= 0 && _tokens[unit].Owner == owner ? unit : -1;
    };
    // Runs apply on each neighbour that passes applies, and records the trigger once, just before
    // the first effect. A Yeti beside two enemies gives one AbilityTriggered and two hits; beside
    // none it records nothing.
    const auto triggerFor = [&](const auto& applies, const auto& apply) {
        bool triggered = false;
        for (const auto& [neighbour, side] : around) {
            if (!applies(neighbour)) continue;
            if (!std::exchange(triggered, true)) RecordTrigger(tokenId);
            apply(neighbour, Direction::All4[side]);
        }
    };
    switch (AbilityOf(tokenId)) {
        // Heals by 1 only those below their maximum, so health cannot pass MaxHealth.
        case Ability::Chieftain:
            triggerFor(
                [&](int t) {
                    const int unit = unitOf(t, me);
                    return unit >= 0 && _tokens[unit].Health < _tokens[unit].MaxHealth;
                },
                [&](int t, Direction) {
                    const int unit = _cells[t].Unit;
                    ++_tokens[unit].Health;
                    RecordHealth(unit, Direction::None);
                });
            break;
        case Ability::Yeti:
            // The side is reversed because Hit wants the direction as seen from the victim. A unit
            // killed this way leaves its tile with the enemy until something captures it.
            triggerFor([&](int t) { return unitOf(t, enemy) >= 0; },
                       [&](int t, Direction side) { Hit(_cells[t].Unit, 1, side.Negative()); });
            break;
        case Ability::Necromancer:
            triggerFor([&](int t) { return _cells[t].Owner == enemy && _cells[t].Unit < 0; },
                       [&](int t, Direction) { Capture(t, me); });
            break;
        case Ability::Lich:
            // Testing for a worth above 0 keeps the tile from going negative.
            triggerFor([&](int t) { return _cells[t].Owner == enemy && _cells[t].Worth > 0; },
                       [&](int t, Direction) { ChangeWorth(t, -1); });
            break;
        case Ability::Crab:
            RecordTrigger(tokenId);
            // The tile is already the player's own: a fresh tile worth 1 becomes 2, and one just
            // taken from the enemy at worth 1 has become 2 and now becomes 3.
            ChangeWorth(tile, 1);
            break;
        case Ability::DarkWolf:
            // With nothing to steal the ability does not trigger, so the enemy's mana stays at 0
            // or more.
            if (_sides[enemy].Mana == 0) break;
            RecordTrigger(tokenId);
            --_sides[enemy].Mana;
            if (HistoryItemData* d = Record("ManaRemoved")) {
                d->PlayerId = PlayerId(enemy);
                d->Mana = _sides[enemy].Mana;
                d->TileId = tile;
            }
            AddMana(me, 1, tile);
            break;
        default:
            break;
    }
}

// Resolves one arrow: first the target tile, then a wall in between, then the unit, and last the
// capture. Asking who owns the tile is enough to find enemies, because a living unit stands on a
// tile of its own player: placing captures the tile, and other captures need it free of living
// units.
void Battle::Attack(int attacker, Direction side) {
    const int from = _tokens[attacker].Tile;
    const int to = Neighbour(from, side);
    if (to < 0 || !_setup->Source.Map.Tiles[to].Playable) return;
    const int me = _tokens[attacker].Owner;
    const Ability ability = AbilityOf(attacker);
    if (_cells[to].Owner != 1 - me) {
        if (ability == Ability::SnowWolf && _cells[to].Owner < 0 && _cells[to].Unit < 0) {
            RecordTrigger(attacker);
            Capture(to, me);
        }
        return;
    }
    if (HistoryItemData* d = Record("TokenAttacked")) {
        d->TokenId = attacker;
        d->TargetTileId = to;
    }
    const int wall = WallBetween(from, to);
    // A wall normally takes the whole blow: it breaks and the attack ends. A Wasp strikes past it
    // and leaves it standing, while a Berserker breaks it and strikes on.
    if (wall >= 0) {
        if (ability == Ability::Wasp) {
            RecordTrigger(attacker);
        } else {
            BreakWall(static_cast<std::size_t>(wall));
            if (ability != Ability::Berserker) return;
            RecordTrigger(attacker);
        }
    }
    const int defender = _cells[to].Unit;
    if (defender >= 0) {
        std::int32_t damage = 1;
        if (ability == Ability::Viking) {
            RecordTrigger(attacker);
            damage = 2;
        }
        const Direction back = side.Negative();
        // Hit tells whether the defender died. A Skeleton that rises counts as a survivor, so
        // Necromash does not grow from it.
        if (Hit(defender, damage, back)) {
            if (ability == Ability::Necromash) {
                RecordTrigger(attacker);
                ++_tokens[attacker].MaxHealth;
                ++_tokens[attacker].Health;
                RecordHealth(attacker, Direction::None);
            }
        } else if (ability == Ability::Spider &&
                   DirectionMask(_tokens[defender].Arrows).Contains(back)) {
            // Only a survivor can lose the arrow that points back. After an attack to the east,
            // back is W (64): a defender with arrows 65 keeps 1, and the item reports the removed
            // 64.
            RecordTrigger(attacker);
            _tokens[defender].Arrows =
                DirectionMask(_tokens[defender].Arrows).Without(back).ToInt();
            if (HistoryItemData* d = Record("ArrowsRemoved")) {
                d->TokenId = defender;
                d->ArrowMask = DirectionMask(back).ToInt();
            }
        }
    }
    // Reads the cell again, as Hit may just have emptied it. The tile is taken if it had no living
    // unit or has lost it, and a survivor holds it.
    if (_cells[to].Unit < 0) Capture(to, me);
}

// Gives the tile to the player with 1 mana, and does nothing if it is already theirs. Taking it
// from the enemy also raises its worth by 1. A free tile worth 1 adds 1 to the score; if the enemy
// then takes it, the first player loses 1 and the enemy gains 2. The owner and worth are set
// before the score item, which reads the new totals.
void Battle::Capture(int tile, int player) {
    Cell& cell = _cells[tile];
    if (cell.Owner == player) return;
    const bool fromEnemy = cell.Owner >= 0;
    cell.Owner = static_cast<std::int8_t>(player);
    if (HistoryItemData* d = Record("TileCaptured")) {
        d->PlayerId = PlayerId(player);
        d->TileId = tile;
    }
    const std::int32_t delta = fromEnemy ? 1 : 0;
    cell.Worth += delta;
    if (HistoryItemData* d = Record("ScoreChanged")) {
        d->TileId = tile;
        d->Delta = delta;
        d->CaptureEnemyTile = fromEnemy;
        d->Score = cell.Worth;
        d->PlayersScore = PlayersScore();
    }
    AddMana(player, 1, tile);
}

// Works out the damage that counts, then stores and records the health, and calls Kill at 0. A
// Bear loses at most 1 per hit, so a Viking's 2 takes it from 3 to 2.
bool Battle::Hit(int tokenId, std::int32_t damage, Direction from) {
    Token& token = _tokens[tokenId];
    const Ability ability = AbilityOf(tokenId);
    if (ability == Ability::Bear && damage > 1) {
        RecordTrigger(tokenId);
        damage = 1;
    }
    std::int32_t health = std::max(0, token.Health - damage);
    // The first deadly hit leaves a Skeleton with 1 health and returns false. Risen then lets the
    // next one through, until ReturnToHand resets the token.
    if (health == 0 && ability == Ability::Skeleton && !token.Risen) {
        RecordTrigger(tokenId);
        token.Risen = true;
        health = 1;
    }
    token.Health = health;
    RecordHealth(tokenId, from);
    if (health > 0) return false;
    Kill(tokenId);
    return true;
}

// Moves the unit from Unit to Fallen, so the tile counts as free while the token still lies on it.
// The caller must have set the health to 0, which is what bars the token from being played again.
// The tile's owner and the unit's walls stay.
void Battle::Kill(int tokenId) {
    const Token& token = _tokens[tokenId];
    if (HistoryItemData* d = Record("TokenKilled")) {
        d->TokenId = tokenId;
        d->TileId = token.Tile;
    }
    _cells[token.Tile].Unit = -1;
    _cells[token.Tile].Fallen = tokenId;
    if (AbilityOf(tokenId) == Ability::Larva) {
        RecordTrigger(tokenId);
        AddMana(token.Owner, LarvaMana, token.Tile);
    }
}

void Battle::AddMana(int player, std::int32_t amount, int tile) {
    _sides[player].Mana += amount;
    if (HistoryItemData* d = Record("ManaAdded")) {
        d->Mana = _sides[player].Mana;
        d->PlayerId = PlayerId(player);
        d->TileId = tile;
    }
}

void Battle::AddWall(int tileA, int tileB, int owner) {
    _walls.push_back({tileA, tileB, owner});
    if (HistoryItemData* d = Record("WallAdded")) {
        d->TileIdA = tileA;
        d->TileIdB = tileB;
    }
}

void Battle::BreakWall(std::size_t wall) {
    // Recorded before the erase, which drops the entry and moves later walls down by one. An index
    // from WallBetween is therefore good only until a wall is broken.
    if (HistoryItemData* d = Record("WallBroken")) {
        d->TileIdA = _walls[wall].TileA;
        d->TileIdB = _walls[wall].TileB;
    }
    _walls.erase(_walls.begin() + static_cast<std::ptrdiff_t>(wall));
}

void Battle::ChangeWorth(int tile, std::int32_t delta) {
    Cell& cell = _cells[tile];
    cell.Worth += delta;
    if (HistoryItemData* d = Record("ScoreChanged")) {
        d->TileId = tile;
        d->Delta = delta;
        d->Score = cell.Worth;
        d->PlayersScore = PlayersScore();
    }
}

// Takes a living unit off the board and makes it playable again as it was dealt. The tile stays
// with its owner and no body is left on it.
void Battle::ReturnToHand(int tokenId) {
    // Runs backwards, because breaking a wall shifts only the entries after it, and those have
    // been looked at.
    for (std::size_t wall = _walls.size(); wall-- > 0;) {
        if (_walls[wall].Owner == tokenId) BreakWall(wall);
    }
    const Setup::Kind& kind = _setup->Kinds[tokenId];
    Token& token = _tokens[tokenId];
    _cells[token.Tile].Unit = -1;
    if (HistoryItemData* d = Record("TokenRemoved")) {
        d->TokenId = tokenId;
        d->TileId = token.Tile;
        d->WallMask = kind.Walls;
    }
    // The values follow the field order of Token, so a field added before MaxHealth would shift
    // them. Tile, Placed and Risen fall back to their defaults, which undoes the rotation, any
    // damage and a used escape from death.
    token = {token.Owner, kind.Arrows, kind.Walls, kind.Health, kind.Health};
}

void Battle::AdvanceTurn(int next) {
    const std::array<bool, 2> canMove{LegalTurns(0, nullptr), LegalTurns(1, nullptr)};
    // A full board ends the battle even if a spell could still be cast.
    if (!HasFreeTile() || (!canMove[0] && !canMove[1])) {
        Finish();
        return;
    }
    // The skipped turn uses up a number: if the next is 7, the skip gets 7 and the other player
    // plays turn 8. One switch is enough, since the check above has shown that at least one player
    // can move.
    if (!canMove[next]) {
        if (HistoryItemData* d = Record("TurnChanged")) {
            d->PlayerId = PlayerId(next);
            d->TurnSkip = true;
            d->TurnNumber = _nextTurnNumber;
        }
        ++_nextTurnNumber;
        next = 1 - next;
    }
    _current = next;
    if (HistoryItemData* d = Record("TurnChanged")) {
        d->PlayerId = PlayerId(next);
        d->TurnNumber = _nextTurnNumber;
    }
    ++_nextTurnNumber;
    _turns.clear();
    // A trial needs only the outcome, so it is spared the work of listing the turns.
    if (!_trial) LegalTurns(next, &_turns);
}

// Adds the crown bonus before comparing scores, as it can decide the battle: at 9 to 11, a first
// player holding all three crowns gets 3 more and wins 12 to 11.
void Battle::Finish() {
    for (int player = 0; player < 2; ++player) {
        if (!AllCrowns(player)) continue;
        for (std::int32_t tile : _setup->Crowns)
            ChangeWorth(tile, CrownBonusPerTile);
    }
    const std::int32_t difference = Score(0) - Score(1);
    const GameEndReason first = difference > 0   ? GameEndReason::Won
                                : difference < 0 ? GameEndReason::Defeat
                                                 : GameEndReason::Draw;
    const GameEndReason second = difference > 0   ? GameEndReason::Defeat
                                 : difference < 0 ? GameEndReason::Won
                                                  : GameEndReason::Draw;
    EndWith({first, second});
}

void Battle::EndWith(std::array<GameEndReason, 2> reasons) {
    _ended = true;
    _turns.clear();
    // A trial stops here, before the results and the callback, so judging a turn cannot announce
    // an end.
    if (_trial) return;
    for (int player = 0; player < 2; ++player) {
        const Reward& reward = Rewards[static_cast<std::size_t>(reasons[player])];
        GameEndedInfo info;
        info.PlayerId = PlayerId(player);
        info.Reason = reasons[player];
        info.CoinsAmount = reward.Coins;
        info.FameDelta = reward.Fame;
        _results.push_back(std::move(info));
    }
    // The callback runs before GameEnded copies _results, so a change it makes to them would reach
    // the history too.
    if (_setup->Source.CompleteResults) _setup->Source.CompleteResults(_results);
    // Needs no null check, because a trial has already returned.
    Record("GameEnded")->Info = _results;
}

// Goes through the tokens in id order and the tiles in tile order, and stops at the first hit when
// no list is wanted. An entry names token and tile only; the rotation is chosen when the turn is
// played.
bool Battle::LegalTurns(int player, std::vector<PlayersTurn>* turns) const {
    bool any = false;
    for (std::size_t id = 0; id < _tokens.size(); ++id) {
        const Token& token = _tokens[id];
        const Setup::Kind& kind = _setup->Kinds[id];
        // A dead unit that made way for another is off the board but not in the hand.
        if (token.Owner != player || token.Placed || (!kind.Spell && token.Health == 0)) continue;
        const Abilities::Target target = Abilities::TargetOf(kind.Ability);
        // A spell's Health is its cost, so this asks whether the player can pay.
        if (kind.Spell && token.Health > _sides[player].Mana) continue;
        for (std::size_t tile = 0; tile < _cells.size(); ++tile) {
            const int unit = _cells[tile].Unit;
            bool legal = false;
            switch (target) {
                case Abilities::Target::Tile:
                    legal = unit < 0 && _setup->Source.Map.Tiles[tile].Playable;
                    break;
                case Abilities::Target::OwnUnit:
                    legal = unit >= 0 && _tokens[unit].Owner == player;
                    break;
                case Abilities::Target::EnemyUnit:
                    legal = unit >= 0 && _tokens[unit].Owner != player;
                    break;
            }
            if (!legal) continue;
            if (!turns) return true;
            any = true;
            turns->push_back(
                {static_cast<std::int32_t>(id), static_cast<std::int32_t>(tile), kind.Spell});
        }
    }
    return any;
}

// A tile where a dead unit lies counts as free, since a new unit may take its place.
bool Battle::HasFreeTile() const {
    for (std::size_t tile = 0; tile < _cells.size(); ++tile) {
        if (_cells[tile].Unit < 0 && _setup->Source.Map.Tiles[tile].Playable) return true;
    }
    return false;
}

bool Battle::AllCrowns(int player) const {
    return std::all_of(_setup->Crowns.begin(), _setup->Crowns.end(),
                       [&](std::int32_t tile) { return _cells[tile].Owner == player; });
}

// For S the mask is 16, so bit 4 and entry 2. The side must be one of the four: an empty mask
// would count 32 zeros and give entry 16, outside the array.
int Battle::Neighbour(int tile, Direction side) const {
    // N, E, S and W are bits 0, 2, 4 and 6.
    const int bit = std::countr_zero(static_cast<std::uint32_t>(DirectionMask(side).ToInt()));
    return _setup->Neighbours[tile][static_cast<std::size_t>(bit / 2)];
}

// Compares both orders, because a wall is stored starting from the tile whose unit raised it.
// Returns an index into _walls, or -1.
int Battle::WallBetween(int tileA, int tileB) const {
    for (std::size_t i = 0; i < _walls.size(); ++i) {
        const Wall& wall = _walls[i];
        if ((wall.TileA == tileA && wall.TileB == tileB) ||
            (wall.TileA == tileB && wall.TileB == tileA))
            return static_cast<int>(i);
    }
    return -1;
}

Ability Battle::AbilityOf(int token) const {
    return _setup->Kinds[token].Ability;
}

// The pointer leads into _history, and the next item may move the vector's storage. Fill the item
// in before anything else is recorded.
HistoryItemData* Battle::Record(const char* kind) {
    if (_trial) return nullptr;
    _history.push_back({kind, {}});
    return &_history.back().D;
}

void Battle::RecordTrigger(int token) {
    if (HistoryItemData* d = Record("AbilityTriggered")) {
        d->AbilityType = AbilityOf(token);
        d->TokenId = token;
    }
}

// Reads the health from the token, so the new value must be stored first.
void Battle::RecordHealth(int token, Direction from) {
    if (HistoryItemData* d = Record("TokenHealthChanged")) {
        d->TokenId = token;
        d->Health = _tokens[token].Health;
        d->FromDirection = DirectionMask(from).ToInt();
    }
}

std::vector<PlayerScore> Battle::PlayersScore() const {
    std::vector<PlayerScore> scores;
    for (int player = 0; player < 2; ++player)
        scores.push_back({PlayerId(player), Score(player), AllCrowns(player)});
    return scores;
}

const std::string& Battle::PlayerId(int player) const {
    return _setup->Source.Players[player].Id;
}

const std::string& Battle::GameId() const {
    return _setup->Source.GameId;
}

// Added up from the cells on each call, so a capture shows in both players' scores with no total
// to keep in step.
std::int32_t Battle::Score(int player) const {
    std::int32_t score = _sides[player].Bonus;
    for (const Cell& cell : _cells) {
        if (cell.Owner == player) score += cell.Worth;
    }
    return score;
}

// Goes by the cells and not the tokens, which leaves out dead units, the hand and cast spells,
// whose Health is a cost.
std::int32_t Battle::LivingHealth(int player) const {
    std::int32_t health = 0;
    for (const Cell& cell : _cells) {
        if (cell.Unit >= 0 && _tokens[cell.Unit].Owner == player)
            health += _tokens[cell.Unit].Health;
    }
    return health;
}

::State Battle::BuildState() const {
    const BattleSetup& source = _setup->Source;
    ::State state;
    MapStatePart& map = state.MapState;
    map.Camp = source.Map.Camp;
    map.BackgroundColorA = source.Map.BackgroundColorA;
    map.BackgroundColorB = source.Map.BackgroundColorB;
    // Starts from the setup's tiles and writes the current worth and owner over them; this works
    // by position, as _cells has the same order.
    map.Tiles = source.Map.Tiles;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        TileState& tile = map.Tiles[i];
        const Cell& cell = _cells[i];
        tile.Score = cell.Worth;
        tile.Captured = cell.Owner >= 0;
        tile.PlayerId = tile.Captured ? PlayerId(cell.Owner) : std::string();
    }
    for (const Wall& wall : _walls)
        map.Walls.push_back({wall.TileA, wall.TileB});

    PlayerStatePart& players = state.PlayerState;
    for (int player = 0; player < 2; ++player) {
        const BattlePlayer& who = source.Players[player];
        players.Players.push_back({who.Id, who.Name, _sides[player].Mana, who.AvatarId});
    }
    players.FirstPlayerId = PlayerId(_first);
    players.CurrentPlayerId = PlayerId(_current);
    players.AvailableTurns = _turns;

    for (std::size_t id = 0; id < _tokens.size(); ++id) {
        const Token& token = _tokens[id];
        const Setup::Kind& kind = _setup->Kinds[id];
        // Pushed in id order, so a token's position is the TokenId used by the turns and the
        // history. Its tile has a meaning only while it is placed: in the hand it is 0, or for a
        // unit that made way, the tile where it died.
        state.TokensState.Tokens.push_back({kind.Id, token.Arrows, token.Walls,
                                            PlayerId(token.Owner), token.MaxHealth, token.Health,
                                            token.Tile, token.Placed, kind.Ability});
    }
    state.GameId = source.GameId;
    state.CurrentTurn = _currentTurn;
    return state;
}

}  // namespace server
