/*
 * Takes a token off the board and animates it back to the hand, with the playback waiting for the
 * whole flight.
 */
#include "client/battle/visualizers/TokenRemovedVisualizer.h"

#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/GameTokenViewAnimations.h"
#include "client/battle/view/Tile.h"
#include "client/battle/visualizers/VisualizerViews.h"

std::optional<engine::Routine> TokenRemovedVisualizer::Visualize(const State&,
                                                                 const IHistoryItem& historyItem) {
    return Play(static_cast<const TokenRemoved&>(historyItem));
}

engine::Routine TokenRemovedVisualizer::Play(TokenRemoved item) {
    VisualizerViews views;
    if (!VisualizerViews::Find(views, item.TokenId, item.TileId, "return to the hand")) co_return;
    // Both links are cut before the animation, so the tile no longer holds the token while it is
    // still on its way.
    views.tile->SetToken(nullptr);
    views.token->Tile = nullptr;
    co_await GameTokenViewAnimations::ReturnToHand(views.token, views.tile, item.WallMask);
}
