#include "client/battle/view/GameTokenView.h"

#include "client/battle/view/Tile.h"
#include "engine/input/HitArea.h"

void GameTokenView::SetParts(Parts parts) {
    _parts = std::move(parts);
}
void GameTokenView::Build(engine::Node&) {}
void GameTokenView::SetActive(bool active) {
    _active = active;
}
brask::AnimatedSprite::WaitInstruction GameTokenView::BreakOrb() {
    return brask::AnimatedSprite::WaitInstruction(*_parts.breakOrbAnimation);
}
void GameTokenView::RestoreOrb() {}
void GameTokenView::ShowMana() {}
void GameTokenView::HideMana() {}
void GameTokenView::HideToken() {}
void GameTokenView::BeginDrag() {}
void GameTokenView::EndDrag() {}
GameTokenView& GameTokenView::MakeTutorialCopy() {
    return *this;
}
void GameTokenView::OnPointerDown(engine::PointerEventData&) {}
void GameTokenView::OnPointerUp(engine::PointerEventData&) {}
void GameTokenView::SetLayers(const char*, const char*) {}
