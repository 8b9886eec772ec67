#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
class LootSprite;

namespace engine {
class Node;
}

// The slot marker under a hand token: the token's arrows and walls drawn on its resting place,
// and a highlight while the token waits for a tap on a tile.
class ShadowElementsHolder final : public engine::Component {
public:
    LootSprite* Arrows() const { return _arrows.Get(); }
    LootSprite* Walls() const { return _walls.Get(); }
    bool Selected() const;
    void SetSelected(bool value);

    // Scene settings.
    void SetParts(LootSprite& arrows, LootSprite& walls, engine::Node& selected);

private:
    engine::Handle<LootSprite> _arrows;
    engine::Handle<LootSprite> _walls;
    engine::Handle<engine::Node> _selected;
};
