#include "client/battle/view/MoveToken.h"

void MoveToken::MoveToTile(int) {}
void MoveToken::ResetMovingState() {}
void MoveToken::Ping() {}
void MoveToken::Pong() {}
void MoveToken::CancelFlyUp() {
    _flyUpCanceled = true;
}
void MoveToken::ForgetMove() {}
void MoveToken::OnPointerDown(engine::PointerEventData&) {}
void MoveToken::OnPointerUp(engine::PointerEventData&) {}
void MoveToken::Return() {}
void MoveToken::Accept(int, bool) {}
void MoveToken::SnapToPoint(engine::Vector3, bool) {}
void MoveToken::ShowRotateUI(engine::Vector3, bool) {}
void MoveToken::HideRotateUI() {}
void MoveToken::OnRotate(int) {}
void MoveToken::OnApply() {}
void MoveToken::ShadeTiles() {}
void MoveToken::UnshadeTiles() {}
void MoveToken::BlinkTargetTiles(int) {}
void MoveToken::ResetBlinking() {}
void MoveToken::FlyUp(float) {}
void MoveToken::Awake() {}
void MoveToken::Update() {}
void MoveToken::OnDestroy() {}
int MoveToken::TileAt(engine::Vector3) {
    return -1;
}
bool MoveToken::IsAvailable(int tileId) const {
    return tileId == _lastAcceptionTileId;
}
