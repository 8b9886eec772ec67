#include "client/battle/view/Mana.h"

engine::Routine Mana::MoveToManaCounter(std::string, int, bool) {
    co_return;
}
engine::Routine Mana::MoveToTile(std::string, int) {
    co_return;
}
engine::Routine Mana::Move(float, brask::Tweener::EasingFunction, engine::Vector2,
                           engine::Vector2) {
    co_return;
}
engine::Routine Mana::Move(float, brask::Tweener::EasingFunction, engine::Vector2) {
    co_return;
}
engine::Routine Mana::Move(float, brask::Tweener::EasingFunction, engine::Vector2, engine::Vector2,
                           float, float) {
    co_return;
}
engine::Routine Mana::Move(float, brask::Tweener::EasingFunction, engine::Vector2, float) {
    co_return;
}
engine::Vector2 Mana::TileAnchoredPosition(int) {
    return DefaultStart;
}
void Mana::Awake() {}
