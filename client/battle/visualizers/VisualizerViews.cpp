/*
 * Fills a VisualizerViews from the running battle's token and tile lists and answers whether each
 * requested id was found.
 */
#include "client/battle/visualizers/VisualizerViews.h"

#include "client/battle/logic/Game.h"

bool VisualizerViews::Find(VisualizerViews& views, int32_t tokenId, int32_t tileId,
                           const char* item) {
    views.game = Game::Instance();
    if (!views.game) return false;
    const GameRuntime& runtime = views.game->Runtime();
    if (tokenId != -1) views.token = runtime.TokenAt(tokenId);
    if (tileId != -1) views.tile = runtime.TileAt(tileId);
    // An id of -1 counts as found, so with tokenId 3 and tileId -1 the token alone decides.
    const bool found = (tokenId == -1 || views.token) && (tileId == -1 || views.tile);
    if (!found)
        views.game->ReportBadInput(std::string("the ") + item +
                                   " of a token or tile not on the board");
    return found;
}
