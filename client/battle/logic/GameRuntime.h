#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Node;
}
class GameTokenView;
class Tile;

// The battle's views by runtime id: entry i of each list shows tile or token id i. The lists
// only grow while a battle is shown.
class GameRuntime {
public:
    std::vector<engine::Handle<Tile>> TileInstances;
    std::vector<engine::Handle<GameTokenView>> TokenInstances;
    std::vector<engine::Handle<engine::Node>> TokenShadowInstances;

    // The view of an id, or null for an id outside the list or a view that is gone.
    Tile* TileAt(int id) const { return At(TileInstances, id); }
    GameTokenView* TokenAt(int id) const { return At(TokenInstances, id); }
    engine::Node* TokenShadowAt(int id) const { return At(TokenShadowInstances, id); }

private:
    template <typename T>
    static T* At(const std::vector<engine::Handle<T>>& list, int id) {
        if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return nullptr;
        return list[static_cast<std::size_t>(id)].Get();
    }
};
