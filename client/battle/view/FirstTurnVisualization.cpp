#include "client/battle/view/FirstTurnVisualization.h"

engine::Routine FirstTurnVisualization::Visualize(std::string) {
    co_return;
}
engine::Routine FirstTurnVisualization::IGoFirst(PlayerState) {
    co_return;
}
engine::Routine FirstTurnVisualization::IGoSecond(PlayerState) {
    co_return;
}
void FirstTurnVisualization::SetParts(const Parts& parts) {
    _parts = parts;
}
engine::Routine FirstTurnVisualization::Toss(brask::AnimatedSprite*, engine::CanvasGroup*,
                                             PlayerState) {
    co_return;
}
