#include "client/battle/view/Wall.h"

#include <stdexcept>

#include "client/battle/view/Tile.h"

const Wall::SideFrames& Wall::FramesOf(Direction side) {
    static const SideFrames n{0, 16, 136, 169, -1};
    if (side == Direction::N) return n;
    throw std::invalid_argument("unsupported direction (side)");
}
void Wall::SetParts(Parts parts) {
    _parts = std::move(parts);
}
void Wall::Build(engine::Node&) {}
void Wall::Create(int32_t, int32_t, bool) {}
void Wall::CreateBorder(int32_t, Direction, bool) {}
Wall* Wall::Create(Tile&, Tile&, const engine::Template&, engine::Component*, bool) {
    return nullptr;
}
Wall* Wall::CreateBorder(Tile&, Direction, const engine::Template&, engine::Component*, bool) {
    return nullptr;
}
void Wall::BuildImmediate(Direction) {}
engine::Routine Wall::Build(Direction) {
    co_return;
}
engine::Routine Wall::Crush(Direction) {
    co_return;
}
engine::Routine Wall::PlayFrames(int, int) {
    co_return;
}
void Wall::Attach(Wall&, Tile&) {}
