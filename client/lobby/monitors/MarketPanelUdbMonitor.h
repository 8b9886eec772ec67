#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"

class MarketGroupView;

// Keeps the market page in line with the user data: the special offers, the chests and the
// coin and essence packs, rebuilt whenever the collection or the offers change.
class MarketPanelUdbMonitor final : public engine::Component {
public:
    static constexpr int Groups = 4;

    // Scene settings.
    struct Parts {
        engine::Handle<engine::Node> shopListTransform;
        const engine::Template* groupTemplate = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void RebuildList();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Parts _parts;
    std::vector<engine::Handle<MarketGroupView>> _groupViews;
    engine::Subscription _lootChanged;
    engine::Subscription _marketChanged;
};
