#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

class ShadowElementsHolder;

// Makes the slot markers of the hand tokens and draws a token's arrows and walls on them.
class ShadowGenerator final : public engine::Component {
public:
    static constexpr int SideCount = 16;
    // The sprite index for a set of sides: one of the 15 sets of straight sides, or 15 for none
    // and for any set with a diagonal.
    static int SideIndex(int mask);

    // Takes a marker from the pool when `shadow` is empty, then draws the masks on it.
    void CastShadow(engine::Handle<engine::Node>& shadow, int arrows, int walls);

    // The slot marker as the game lays it out, its pictures named by the side table.
    static const engine::Template& Prefab();
    static std::string ArrowSprite(int index);
    static std::string WallShadow(int index);

    // The node the markers are put under (the battle scene's), so they go with it.
    void SetShadowParent(engine::Node* parent) { _shadowParent = parent; }

    const engine::Template* ShadowPrefab = &Prefab();

private:
    engine::Handle<engine::Node> _shadowParent;
};
