/*
 * Walks the state's tiles by index and makes a view for each index the runtime's list does not
 * reach yet, then writes the state's values into the view of that index. The index is the only
 * link between a tile and its view, so views are appended in the state's order. A tile's look
 * comes through the resource cache and may arrive after the rest is set. Walls and background
 * follow once the tile views are in place.
 */
#include "client/battle/logic/MapSyncronizer.h"

#include <cstddef>
#include <memory>
#include <string>

#include "client/assets/ResourcesCache.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/PooledView.h"
#include "client/battle/view/Background.h"
#include "client/battle/view/MapScaler.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/TileData.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/view/Wall.h"
#include "client/context/ClientContext.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "protocol/model/State.h"

engine::Handle<MapScaler>& MapSyncronizer::MapScalerHandle() {
    return ClientContext::Instance<MapScaler>();
}

MapScaler& MapSyncronizer::Map() {
    engine::Handle<MapScaler>& map = MapScalerHandle();
    // The handle is kept in the client context between calls; the scene is searched, and a root
    // made, only while the handle is empty.
    if (!map) map = engine::SceneManager::FindObjectOfType<MapScaler>();
    if (!map) map = &engine::SceneManager::ActiveScene()->AddRoot("Map").AddComponent<MapScaler>();
    Sticking::UpdateDelta(&map->GetNode());
    return *map;
}

void MapSyncronizer::OnStateChange(const State& state) {
    Game* game = Game::Instance();
    if (!game) return;
    MapScaler& map = Map();
    GameRuntime& runtime = game->Runtime();
    const engine::Template* tileTemplate = game->GamePrefabs().TileView;
    const auto& tiles = state.MapState.Tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TileState& t = tiles[i];
        // With 10 views and 12 tiles, only ids 10 and 11 are made. A view inside the list that is
        // gone is not replaced.
        if (i >= runtime.TileInstances.size()) {
            Tile* made = PooledView::Take<Tile>(tileTemplate);
            if (!made) {
                game->ReportBadInput("no tile view can be made");
                // Going on would give the next tile's view this id, so the whole pass ends here,
                // before the walls and the background.
                return;
            }
            Tile& view = *made;
            view.SetRuntimeId(static_cast<int32_t>(i));
            view.GetNode().SetParent(map.GetNode(), false);
            runtime.TileInstances.emplace_back(&view);
            if (!TileData::Known(t.PrefabId)) {
                game->ReportBadInput("a tile of unknown kind \"" + t.PrefabId + "\"");
            } else {
                // The callback holds a handle rather than a pointer, so it can tell when the view
                // is gone by the time the look arrives.
                engine::Handle<Tile> handle(&view);
                ResourcesCache::Instance().ContinueWithResource<TileData>(
                    t.PrefabId, [handle](std::shared_ptr<const TileData> data) {
                        if (!handle || !data) return;
                        // A look that arrives late clears the owner: give it back.
                        const std::string owner = handle->PlayerId();
                        handle->SetData(std::move(data));
                        handle->SetPlayerId(owner, true);
                    });
            }
        }
        Tile* view = runtime.TileAt(static_cast<int32_t>(i));
        if (!view) continue;
        view->SetCellIndex(t.CellIndex);
        if (view->Crown() != t.Crown) view->SetCrown(t.Crown);
        if (view->PlayerId() != t.PlayerId) view->SetPlayerId(t.PlayerId, true);
        if (view->Score() != t.Score) view->SetScore(t.Score);
    }
    for (const WallState& wall : state.MapState.Walls)
        Wall::Create(wall.TileA, wall.TileB, true);
    // The HUD's own background comes first; the scene is searched only when there is no HUD or it
    // has none.
    Background* background = game->UIHolder() ? game->UIHolder()->Background() : nullptr;
    if (!background) background = engine::SceneManager::FindObjectOfType<Background>();
    if (background) background->Generate();
}
