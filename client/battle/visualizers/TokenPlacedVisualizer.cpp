/*
 * Plays a token's arrival on a tile and settles the walls it brings. Play links token and tile,
 * then awaits the hang, a unit's turn to its arrows and the drop, each step starting when the last
 * has ended. The walls are handled after the landing, against the game's current state: sides on
 * the map's edge get a border wall, and a unit's side that already has a wall loses its own mark.
 */
#include "client/battle/visualizers/TokenPlacedVisualizer.h"

#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/logic/TileUtils.h"
#include "client/battle/logic/TokenUtils.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/GameTokenViewAnimations.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/Wall.h"
#include "client/battle/visualizers/VisualizerViews.h"
#include "client/ui/TokenView.h"

std::optional<engine::Routine> TokenPlacedVisualizer::Visualize(const State&,
                                                                const IHistoryItem& historyItem) {
    return Play(static_cast<const TokenPlaced&>(historyItem));
}

engine::Routine TokenPlacedVisualizer::Play(TokenPlaced item) {
    VisualizerViews views;
    if (!VisualizerViews::Find(views, item.TokenId, item.TileId, "placing")) co_return;
    engine::Handle<GameTokenView> v(views.token);
    engine::Handle<Tile> t(views.tile);
    // The grab sound is for the other players' tokens.
    if (!PlayerUtils::IsLocal(v->PlayerId)) BattleSound::Play(SoundKey::GrabUnit);
    v->Tile = t;
    // Both links, token to tile and tile to token, are set before the first wait, so they agree
    // while the animation runs.
    t->SetToken(v.Get());
    co_await GameTokenViewAnimations::HangTokenOverTile(v, t, item.PlayerId);
    // Either view can go away during an animation, so the handles are tested before they are used
    // again.
    if (!v || !t) co_return;
    const bool unit = !TokenUtils::IsSpell(v->Ability);
    if (unit) {
        // SetBasement may return no routine, in which case there is no turn to wait for.
        auto turning = v->TokenView().SetBasement(v->TokenView().ResourcePath(), item.ArrowMask,
                                                  item.WallMask, true, false);
        if (turning) co_await *turning;
    }
    co_await GameTokenViewAnimations::DropOnTile(v, t);
    Game* game = Game::Instance();
    if (!v || !t || !game) co_return;
    const State& state = game->CurrentState();
    for (const Direction d : Direction::All4) {
        TokenView& look = v->TokenView();
        // The mask is read anew for each side, because an earlier side may have been taken off it
        // below.
        if (!look.WallMask().Contains(d)) continue;
        const int32_t neighbour = TileUtils::GetAdjacentTileId(state, item.TileId, d);
        // An id of -1 means there is no neighbour on that side. For a unit with walls N and E,
        // with N on the edge and a wall already standing to the E, a border wall rises in the N
        // and E leaves the mask.
        if (neighbour == -1) {
            Wall::CreateBorder(item.TileId, d, false);
            BattleSound::Play(SoundKey::BuildWall);
        } else if (unit && TileUtils::IsWallBetweenTiles(state, item.TileId, neighbour)) {
            look.SetBasement(look.ResourcePath(), look.ArrowMask(), look.WallMask().Without(d),
                             false, false);
        }
    }
}
