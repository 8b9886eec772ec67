#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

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

    // Scene settings.
    void SetSprites(std::array<std::shared_ptr<const engine::Sprite>, SideCount> arrowSprites,
                    std::array<std::shared_ptr<const engine::Sprite>, SideCount> wallShadows);
    void SetShadowPrefab(const engine::Template& prefab) { ShadowPrefab = &prefab; }
    // The node new markers are put under; the scene root when none.
    void SetShadowParent(engine::Node* parent) { _shadowParent = parent; }

    const engine::Template* ShadowPrefab = nullptr;

private:
    std::array<std::shared_ptr<const engine::Sprite>, SideCount> _arrowSprites{};
    std::array<std::shared_ptr<const engine::Sprite>, SideCount> _wallShadows{};
    engine::Handle<engine::Node> _shadowParent;
};
