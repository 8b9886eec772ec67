/*
 * Finds which side of the first tile faces the second, takes the wall from that slot, empties the
 * matching slot on both tiles and starts the crush on the game, so playback gets no routine to
 * wait for.
 */
#include "client/battle/visualizers/WallBrokenVisualizer.h"

#include <cstddef>

#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/Wall.h"

namespace {

// The slot of a side in a tile's wall slots (N, E, S, W), or -1 for any other direction.
int SlotOf(Direction side) {
    for (std::size_t i = 0; i < Direction::All4.size(); ++i) {
        if (Direction::All4[i] == side) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::optional<engine::Routine> WallBrokenVisualizer::Visualize(const State&,
                                                               const IHistoryItem& historyItem) {
    const auto& item = static_cast<const WallBroken&>(historyItem);
    BattleSound::Play(SoundKey::BreakWall);
    Game* game = Game::Instance();
    if (!game) return {};
    Tile* a = game->Runtime().TileAt(item.TileIdA);
    Tile* b = game->Runtime().TileAt(item.TileIdB);
    if (!a || !b) {
        game->ReportBadInput("a broken wall beside a tile not on the board");
        return {};
    }
    const engine::Vector2Int delta{b->CellIndex().x - a->CellIndex().x,
                                   b->CellIndex().y - a->CellIndex().y};
    const Direction d = Direction::FromDelta(delta);
    const int slot = SlotOf(d);
    // A direction outside the four sides has no wall slot, so neither tile is changed.
    if (slot < 0) return {};
    // The handle is copied before the slots are cleared, because the crush needs the wall after
    // both tiles have let go of it. With d east the slots are 1 in a and 3 (west) in b.
    engine::Handle<Wall> wall = a->Walls()[static_cast<std::size_t>(slot)];
    a->Walls()[static_cast<std::size_t>(slot)] = nullptr;
    const int opposite = SlotOf(d.Negative());
    b->Walls()[static_cast<std::size_t>(opposite)] = nullptr;
    if (wall) game->StartRoutine(wall->Crush(d));
    return {};
}
