/*
 * Puts walls on the edges of board tiles, either standing at once or rising out of the token on
 * the tile, and later breaks them. Creation by tile ids looks the tiles up in the running game and
 * passes them to the overload that takes tiles. That one takes a wall from the pool, attaches it
 * to one tile, records it in the tiles' wall slots and then raises it. The side picks both the
 * frame ranges and the sorting delta, so a wall must be raised and crushed with the same
 * direction.
 */
#include "client/battle/view/Wall.h"

#include <stdexcept>

#include "brask/pooling/Pool.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Tile.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "protocol/model/C.h"

namespace {

using Mode = brask::AnimatedSprite::PlayMode;

// While a wall rises or breaks it is drawn over its tile.
constexpr int MovingDelta = 1;

// The index in All4 is also the index into a tile's Walls(). A direction outside those four gives
// -1, which the callers take as "no wall possible".
int SlotOf(Direction side) {
    for (size_t i = 0; i < Direction::All4.size(); ++i) {
        if (Direction::All4[i] == side) return static_cast<int>(i);
    }
    return -1;
}

// The token on the tile hands the wall on that side over to the board.
void TakeFromToken(Tile& tile, Direction side) {
    GameTokenView* token = tile.Token();
    if (!token) return;
    TokenView& view = token->TokenView();
    // Path and arrows are passed back unchanged, so only this side leaves the token's wall mask.
    view.SetBasement(view.ResourcePath(), view.ArrowMask(), view.WallMask().Without(side), false,
                     false);
}

// Stands the wall at once, or lets it rise out of the token on its tile.
void Raise(Wall& wall, Tile& owner, Direction side, engine::Component* runner, bool immediate) {
    if (immediate) {
        wall.BuildImmediate(side);
        return;
    }
    TakeFromToken(owner, side);
    if (runner) runner->StartRoutine(wall.Build(side));
}

}  // namespace

// North, for example, rises through frames 0 to 16, stands on 16 and breaks through 136 to 169.
// The sets are static, so the routines can keep their reference across a wait.
const Wall::SideFrames& Wall::FramesOf(Direction side) {
    static const SideFrames n{0, 16, 136, 169, -1};
    static const SideFrames e{17, 33, 170, 203, +1};
    static const SideFrames s{34, 50, 68, 101, +1};
    static const SideFrames w{51, 67, 102, 135, -1};
    if (side == Direction::N) return n;
    if (side == Direction::E) return e;
    if (side == Direction::S) return s;
    if (side == Direction::W) return w;
    throw std::invalid_argument("unsupported direction (Parameter 'side')");
}

void Wall::SetParts(Parts parts) {
    _parts = std::move(parts);
}

void Wall::Build(engine::Node& root) {
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName(std::string(C::SortingLayer_Tile));
    auto& animation = root.AddComponent<brask::AnimatedSprite>();
    // The clip must wait until a direction has chosen its frames.
    animation.SetPlayAutomatically(false);
    animation.SetFramesPerSecond(FramesPerSecond);
    root.AddComponent<LootSprite>().SetResourcePath(Art);
    auto& follower = root.AddComponent<SortingOrderFollower>();
    follower.SetTarget(&renderer);
    root.AddComponent<Wall>().SetParts({&animation, &renderer, &follower});
}

// The wall's order is the tile's plus the follower's delta: a tile at 10 with delta 1 puts the
// wall at 11.
void Wall::Attach(Wall& wall, Tile& owner) {
    wall.GetNode().SetParent(owner.GetNode(), false);
    wall.GetTransform().SetLocalPosition({0, 0, 0});
    if (SortingOrderFollower* follower = wall.Follower()) {
        follower->SetSource(owner.SpriteRenderer());
        if (wall.SpriteRenderer() && owner.SpriteRenderer())
            wall.SpriteRenderer()->SetSortingOrder(owner.SortingOrder() + follower->Delta());
    }
}

// The first tile becomes the wall's parent, and only its token gives up a side, so the argument
// order matters.
Wall* Wall::Create(Tile& a, Tile& b, const engine::Template& wallTemplate,
                   engine::Component* runner, bool immediate) {
    const Direction d = Direction::FromDelta(b.CellIndex() - a.CellIndex());
    const int slotA = SlotOf(d);
    if (slotA < 0) return nullptr;
    // The same wall seen from the other tile: if it is east of a, it is west of b.
    const int slotB = SlotOf(d.Negative());
    engine::Handle<Wall>& atA = a.Walls()[static_cast<size_t>(slotA)];
    engine::Handle<Wall>& atB = b.Walls()[static_cast<size_t>(slotB)];
    // Both slots already hold one shared wall, so a repeated call builds nothing.
    if (atA && atA == atB) return nullptr;
    Wall& wall = brask::Pool::Instantiate<Wall>(wallTemplate);
    Attach(wall, a);
    atA = &wall;
    atB = &wall;
    Raise(wall, a, d, runner, immediate);
    return &wall;
}

Wall* Wall::CreateBorder(Tile& tile, Direction direction, const engine::Template& wallTemplate,
                         engine::Component* runner, bool immediate) {
    const int slot = SlotOf(direction);
    if (slot < 0) return nullptr;
    Wall& wall = brask::Pool::Instantiate<Wall>(wallTemplate);
    Attach(wall, tile);
    tile.Walls()[static_cast<size_t>(slot)] = &wall;
    Raise(wall, tile, direction, runner, immediate);
    return &wall;
}

// Does nothing without a running game, a wall template or either tile. The game itself runs the
// rising routine.
void Wall::Create(int32_t tileIdA, int32_t tileIdB, bool immediate) {
    Game* game = Game::Instance();
    if (!game || !game->GamePrefabs().Wall) return;
    Tile* a = game->Runtime().TileAt(tileIdA);
    Tile* b = game->Runtime().TileAt(tileIdB);
    if (!a || !b) return;
    Create(*a, *b, *game->GamePrefabs().Wall, game, immediate);
}

void Wall::CreateBorder(int32_t tileId, Direction direction, bool immediate) {
    Game* game = Game::Instance();
    if (!game || !game->GamePrefabs().Wall) return;
    Tile* tile = game->Runtime().TileAt(tileId);
    if (!tile) return;
    CreateBorder(*tile, direction, *game->GamePrefabs().Wall, game, immediate);
}

void Wall::BuildImmediate(Direction direction) {
    const SideFrames& frames = FramesOf(direction);
    if (_parts.follower) _parts.follower->SetDelta(frames.standingDelta);
    brask::AnimatedSprite* animation = _parts.animatedSprite.Get();
    if (!animation) return;
    animation->Stop();
    // Equal first and last frames hold the sprite on the standing picture.
    animation->StartFrame = frames.standing;
    animation->EndFrame = frames.standing;
    animation->Rewind();
}

engine::Routine Wall::Build(Direction direction) {
    const SideFrames& frames = FramesOf(direction);
    // The wall may be destroyed while the animation plays, so the handle is checked before the
    // delta is set. A north wall goes from 1 while rising to -1 once it stands.
    engine::Handle<Wall> self(this);
    if (_parts.follower) _parts.follower->SetDelta(MovingDelta);
    co_await PlayFrames(frames.raiseFirst, frames.standing);
    if (self && self->_parts.follower) self->_parts.follower->SetDelta(frames.standingDelta);
}

engine::Routine Wall::Crush(Direction direction) {
    const SideFrames& frames = FramesOf(direction);
    engine::Handle<Wall> self(this);
    if (_parts.follower) _parts.follower->SetDelta(MovingDelta);
    co_await PlayFrames(frames.breakFirst, frames.breakLast);
    // The node is given up only after the last breaking frame, and only if the wall still exists.
    if (self) brask::Pool::Destroy(self->GetNode());
}

// Without a sprite this ends at once, so Build goes straight to the standing delta and Crush
// straight to the destroy.
engine::Routine Wall::PlayFrames(int first, int last) {
    brask::AnimatedSprite* animation = _parts.animatedSprite.Get();
    if (!animation) co_return;
    animation->StartFrame = first;
    animation->EndFrame = last;
    animation->Rewind();
    co_await brask::AnimatedSprite::WaitInstruction(animation->Play(Mode::Once));
}
