/*
 * Fills the tooltip's icon and texts, then fades and slides it into place. Awake records the two
 * ends of the slide, Show sets the contents and restarts ShowRoutine, and Hide stops that routine
 * and drops the alpha to 0. The object itself stays active throughout; only the alpha hides it.
 */
#include "client/battle/view/AbilityTooltip.h"

#include <string>

#include "brask/animation/Tweener.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/SimpleLootData.h"
#include "client/ui/ValueNames.h"
#include "engine/core/Node.h"

void AbilityTooltip::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &GetNode().AddComponent<engine::CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    // The tooltip appears while a token is pressed, so it must not catch the pointer itself.
    _canvasGroup->SetBlocksRaycasts(false);
    _rectTransform = GetComponent<engine::RectTransform>();
    // The position laid out in the scene is where the slide ends; a finish of (0, 200) gives a
    // start of (0, 280).
    if (_rectTransform) _finish = _rectTransform->AnchoredPosition();
    _start = _finish + engine::Vector2(0, AnimationDelta);
}

void AbilityTooltip::SetParts(LootSprite& unitIcon, LootSprite& abilityIcon, Localized& name,
                              Localized& description) {
    _unitIcon = &unitIcon;
    _abilityIcon = &abilityIcon;
    _name = &name;
    _description = &description;
}

void AbilityTooltip::Show(std::shared_ptr<const SimpleLootData> lootData, Ability ability) {
    if (!lootData) return;
    const bool spell = IsSpell(ability);
    if (_unitIcon) {
        _unitIcon->GetNode().SetActive(!spell);
        if (!spell) _unitIcon->SetLootData(lootData);
    }
    if (_abilityIcon) {
        _abilityIcon->GetNode().SetActive(spell);
        if (spell) _abilityIcon->SetLootData(lootData);
    }
    if (_name) _name->SetKey(lootData->NameKey);
    // A token without an ability has nothing to tell ("None_ability" is no key).
    if (_description)
        _description->SetKey(ability == Ability::None
                                 ? "Empty_ability"
                                 : std::string(ValueNames::Of(ability)) + "_ability");
    // A slide still under way would go on writing the same alpha and position as the new one.
    StopRoutine(_showRoutine);
    _showRoutine = StartRoutine(ShowRoutine());
}

engine::Routine AbilityTooltip::ShowRoutine() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    if (_rectTransform) _rectTransform->SetAnchoredPosition(_start);
    co_await engine::NextFrame();
    // The tween works on copies of the handles and end points, so it needs no access to this
    // component and skips a part that has gone.
    engine::Handle<engine::CanvasGroup> group = _canvasGroup;
    engine::Handle<engine::RectTransform> rect = _rectTransform;
    const engine::Vector2 start = _start;
    const engine::Vector2 finish = _finish;
    co_await brask::Tweener(Duration, [group, rect, start, finish](float p) {
        if (group) group->SetAlpha(p);
        if (rect) rect->SetAnchoredPosition(start + (finish - start) * p);
    });
    _showRoutine = {};
}

void AbilityTooltip::Hide() {
    StopRoutine(_showRoutine);
    _showRoutine = {};
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

bool AbilityTooltip::Visible() const {
    return _showRoutine.IsRunning();
}

const std::string& AbilityTooltip::DescriptionKey() const {
    // The result is a reference, so the fallback for a missing key has to outlive the call.
    static const std::string none;
    return _description && _description->Key() ? *_description->Key() : none;
}
