#pragma once

#include <cstdint>

#include "brask/animation/AnimatedSprite.h"
#include "client/ui/SortingOrderFollower.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "protocol/model/Direction.h"

namespace engine {
class Template;
}
class Tile;

// A wall on one side of a tile, shared with the neighbour on that side (or the tile's alone
// on the map's edge): it rises, stands and breaks on one sheet of 204 frames.
class Wall final : public engine::Component {
public:
    static constexpr int FrameCount = 204;
    // The strip of every side's rising and breaking.
    static constexpr const char* Art = "art/board/Wall";
    // Frames per second of the raise and the break.
    static constexpr float FramesPerSecond = 30;

    // Where each side of the owning tile lives on the sheet.
    struct SideFrames {
        int raiseFirst;
        int standing;
        int breakFirst;
        int breakLast;
        // The draw-order step from the owning tile's sprite while standing.
        int standingDelta;
    };
    // N, E, S or W; std::invalid_argument for any other direction.
    static const SideFrames& FramesOf(Direction side);

    // Scene settings.
    struct Parts {
        engine::Handle<brask::AnimatedSprite> animatedSprite;
        engine::Handle<engine::SpriteRenderer> spriteRenderer;
        engine::Handle<SortingOrderFollower> follower;
    };
    void SetParts(Parts parts);

    // The wall as the game lays it out: its sheet drawn around the owning tile's centre.
    static void Build(engine::Node& root);

    // The wall between two neighbouring tiles of the battle, by runtime id; none when they are
    // not N, E, S or W neighbours or it stands already. Not immediate, it rises from the token
    // standing on the first tile.
    static void Create(int32_t tileIdA, int32_t tileIdB, bool immediate);
    // A wall on the side of a tile that has no neighbour there.
    static void CreateBorder(int32_t tileId, Direction direction, bool immediate);
    // The same on given tiles and template, the rise running on `runner`.
    static Wall* Create(Tile& a, Tile& b, const engine::Template& wallTemplate,
                        engine::Component* runner, bool immediate);
    static Wall* CreateBorder(Tile& tile, Direction direction, const engine::Template& wallTemplate,
                              engine::Component* runner, bool immediate);

    void BuildImmediate(Direction direction);
    engine::Routine Build(Direction direction);
    engine::Routine Crush(Direction direction);

    brask::AnimatedSprite* AnimatedSprite() const { return _parts.animatedSprite.Get(); }
    engine::SpriteRenderer* SpriteRenderer() const { return _parts.spriteRenderer.Get(); }
    SortingOrderFollower* Follower() const { return _parts.follower.Get(); }

private:
    // Plays the frames once from first to last and waits for the end.
    engine::Routine PlayFrames(int first, int last);
    static void Attach(Wall& wall, Tile& owner);

    Parts _parts;
};
