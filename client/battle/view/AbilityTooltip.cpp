#include "client/battle/view/AbilityTooltip.h"

void AbilityTooltip::Show(std::shared_ptr<const SimpleLootData>, Ability) {}
void AbilityTooltip::Hide() {}
bool AbilityTooltip::Visible() const {
    return false;
}
void AbilityTooltip::SetParts(LootSprite&, LootSprite&, Localized&, Localized&) {}
void AbilityTooltip::Awake() {}
engine::Routine AbilityTooltip::ShowRoutine() {
    co_return;
}
