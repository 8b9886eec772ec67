#pragma once

#include <cstdint>
#include <string>

class Game;
class GameTokenView;
class Tile;

// The views a history item names, looked up once: an id outside the lists leaves its view
// null and is reported once, so that the visualizer can skip the item.
struct VisualizerViews {
    Game* game = nullptr;
    GameTokenView* token = nullptr;
    Tile* tile = nullptr;

    // Only the ids given (not -1) are looked up; false when one of them has no view.
    static bool Find(VisualizerViews& views, int32_t tokenId, int32_t tileId, const char* item);
};
