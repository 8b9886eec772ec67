#pragma once

#include "engine/core/Component.h"
#include "engine/input/IPointerDownHandler.h"

// The deck page's list background: a press there hides the card selection.
class DeckPanelListEventListener final : public engine::Component,
                                         public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
};
