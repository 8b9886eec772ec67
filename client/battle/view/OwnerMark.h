#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LootSprite;
class PlayerUI;
class Tile;

// The colour-blind owner mark on a tile or a player panel: a ring while the local player owns
// it, a diamond while the opponent does, nothing when nobody does or the option is off.
class OwnerMark final : public engine::Component {
public:
    static constexpr const char* RingArt = "art/marks/OwnerRing";
    static constexpr const char* DiamondArt = "art/marks/OwnerDiamond";

    // Puts a mark on the tile unless it has one.
    static void Attach(Tile& tile);
    // Puts a mark on the panel, at its avatar.
    static void Attach(PlayerUI& panel);

    // The picture shown now: the ring's or the diamond's, or empty when none is.
    std::string Shown() const;

protected:
    void LateUpdate() override;

private:
    std::string Owner() const;

    engine::Handle<Tile> _tile;
    engine::Handle<PlayerUI> _panel;
    engine::Handle<LootSprite> _picture;
};
