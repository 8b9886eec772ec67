#include "client/battle/view/EndGameUI.h"

void EndGameUI::Show(const GameEndedInfo&) {}
void EndGameUI::OnOkClick() {
    _leaving = true;
}
bool EndGameUI::Shown() const {
    return false;
}
void EndGameUI::SetParts(const Parts& parts) {
    _parts = parts;
}
engine::Routine EndGameUI::FadeIn() {
    co_return;
}
engine::Routine EndGameUI::Leave() {
    co_return;
}
