#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Node;
}

// The slot marker under a hand token: the token's arrows and walls drawn on its resting place,
// and a highlight while the token waits for a tap on a tile.
class ShadowElementsHolder final : public engine::Component {
public:
    engine::SpriteRenderer* Arrows() const { return _arrows.Get(); }
    engine::SpriteRenderer* Walls() const { return _walls.Get(); }
    bool Selected() const;
    void SetSelected(bool value);

    // Scene settings.
    void SetParts(engine::SpriteRenderer& arrows, engine::SpriteRenderer& walls,
                  engine::Node& selected);

private:
    engine::Handle<engine::SpriteRenderer> _arrows;
    engine::Handle<engine::SpriteRenderer> _walls;
    engine::Handle<engine::Node> _selected;
};
