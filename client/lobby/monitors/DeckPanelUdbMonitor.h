#pragma once

#include <vector>

#include "client/lobby/ui/DeckTokenView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"

class DeckTokenCampView;
class TokenHandView;

// Keeps the deck page in line with the user data: a section per camp with a card per token,
// the active deck's hand and the deck selectors; it shakes the hand while a full deck's slot is
// chosen for a token.
class DeckPanelUdbMonitor final : public engine::Component, public DeckTokenView::IShakeListener {
public:
    // Scene settings.
    struct Parts {
        engine::Handle<engine::Node> tokensListTransform;
        std::vector<engine::Handle<TokenHandView>> tokenHandViews;
        std::vector<engine::Handle<engine::Button>> deckSelectors;
        const engine::Template* campViewTemplate = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void RebuildList();
    void RebuildDeck();

    void ShakeHand(const std::string& replacementTokenId) override;
    void StopShaking() override;

    const std::vector<engine::Handle<DeckTokenCampView>>& CampViews() const { return _campViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Parts _parts;
    std::vector<engine::Handle<DeckTokenCampView>> _campViews;
    engine::Subscription _lootChanged;
    engine::Subscription _deckChanged;
};
