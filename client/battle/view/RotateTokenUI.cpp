#include "client/battle/view/RotateTokenUI.h"

void RotateTokenUI::Show(engine::Vector3, bool) {}
void RotateTokenUI::Hide() {}
bool RotateTokenUI::IsVisible() const {
    return false;
}
void RotateTokenUI::OnApplyClick() {
    Applied.Invoke();
}
void RotateTokenUI::OnRotateCwClick() {
    Rotated.Invoke(1);
}
void RotateTokenUI::OnRotateCcwClick() {
    Rotated.Invoke(-1);
}
void RotateTokenUI::SetParts(engine::Node&, engine::Node&) {}
void RotateTokenUI::Update() {}
