/*
 * Passes a pointer press on to DeckTokenView, wherever it landed.
 */
#include "client/lobby/listeners/DeckPanelListEventListener.h"

#include "client/lobby/ui/DeckTokenView.h"

void DeckPanelListEventListener::OnPointerDown(engine::PointerEventData&) {
    DeckTokenView::HideSelection();
}
