/*
 * Raises OnClick for a pointer click, testing the button's flag, enabled state and canvas groups
 * at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetNode());
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) OnClick.Invoke();
}

}  // namespace engine
