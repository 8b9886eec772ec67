/*
 * The pointer's entry records the resting and pressed positions; the press, release and exit
 * handlers then just move the rectangle to one of them.
 */
#include "client/battle/view/ButtonClick.h"

#include "engine/core/Node.h"
#include "engine/ui/Screen.h"

void ButtonClick::Awake() {
    if (!_clickable) _clickable = GetComponent<engine::RectTransform>();
    _button = _clickable ? _clickable->GetComponent<engine::Button>() : nullptr;
    if (!_button) _button = GetComponent<engine::Button>();
}

// Without a button to ask, the rectangle is free to move.
bool ButtonClick::CanMove() const {
    return !_button || _button->IsInteractable();
}

void ButtonClick::MoveTo(engine::Vector2 position) {
    if (_clickable && CanMove()) _clickable->SetAnchoredPosition(position);
}

void ButtonClick::OnPointerEnter(engine::PointerEventData&) {
    if (!_clickable) return;
    _upPosition = _clickable->AnchoredPosition();
    // The shift scales with the screen: 3 units down at height 1536, 1.5 at 768.
    _downPosition = _upPosition + engine::Vector2(0, -3.0f * engine::Screen::Height() / 1536);
}

void ButtonClick::OnPointerExit(engine::PointerEventData&) {
    MoveTo(_upPosition);
}

void ButtonClick::OnPointerDown(engine::PointerEventData&) {
    MoveTo(_downPosition);
}

void ButtonClick::OnPointerUp(engine::PointerEventData&) {
    MoveTo(_upPosition);
}
