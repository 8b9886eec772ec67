#include "client/battle/view/PlayerUI.h"

void PlayerUI::SetPlayerId(std::string playerId) {
    _playerId = std::move(playerId);
}
void PlayerUI::DisablePlayerNameLocalization() {}
void PlayerUI::UpdateScoreUI(int) {}
void PlayerUI::UpdateManaCountUI(int) {}
engine::Vector2 PlayerUI::ScorePosition() const {
    return {};
}
engine::Vector2 PlayerUI::ManaPosition() const {
    return {};
}
engine::Routine PlayerUI::ScaleScoreCounter() {
    co_return;
}
void PlayerUI::SetCrownsIndicatorVisibility(bool, bool) {}
void PlayerUI::SetPlayerMoving(bool) {}
engine::Image* PlayerUI::CrownIndicatorImage() {
    return nullptr;
}
bool PlayerUI::CrownsIndicatorShown() const {
    return _crownsShown;
}
const std::string& PlayerUI::ShownName() const {
    return _playerId;
}
const std::string& PlayerUI::ScoreText() const {
    return _playerId;
}
const std::string& PlayerUI::ManaText() const {
    return _playerId;
}
void PlayerUI::SetParts(const Parts&) {}
engine::Routine PlayerUI::ShowCrownsIndicator(bool) {
    co_return;
}
engine::Routine PlayerUI::HideCrownsIndicator() {
    co_return;
}
