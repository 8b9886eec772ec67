/*
 * Uses the highlight node's own active flag as the selected state, so no separate field can
 * disagree with what is shown.
 */
#include "client/battle/view/ShadowElementsHolder.h"

#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"

bool ShadowElementsHolder::Selected() const {
    return _selected && _selected->ActiveSelf();
}

void ShadowElementsHolder::SetSelected(bool value) {
    if (_selected) _selected->SetActive(value);
}

void ShadowElementsHolder::SetParts(LootSprite& arrows, LootSprite& walls, engine::Node& selected) {
    _arrows = &arrows;
    _walls = &walls;
    _selected = &selected;
    // A marker starts unselected, however its node was built.
    selected.SetActive(false);
}
