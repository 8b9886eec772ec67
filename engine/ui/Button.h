#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/IPointerClickHandler.h"

namespace engine {

// A clickable control: a click on it (or on anything below it that the
// pointer reaches) raises OnClick while the button is interactable.
class Button : public Component, public IPointerClickHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable, enabled, and not inside a group that switches interaction off.
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

    Event<> OnClick;

private:
    bool _interactable = true;
};

}  // namespace engine
