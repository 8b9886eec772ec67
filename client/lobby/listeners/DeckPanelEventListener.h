#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"

// The deck page's deck selectors: one makes its deck the active one and tells the server.
class DeckPanelEventListener final : public engine::Component {
public:
    // Scene setting: the selectors, one per deck.
    void SetDeckSelectors(std::vector<engine::Handle<engine::Button>> selectors) {
        _deckSelectors = std::move(selectors);
    }

    void OnDeckChange(int deck);
    // Sends the active deck and every deck's slots, deck after deck (18 ids, empty ones too).
    static void SendDeckChange();

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<engine::Button>> _deckSelectors;
    std::vector<engine::Subscription> _clicks;
};
