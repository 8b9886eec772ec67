#pragma once

#include "client/lobby/ui/AValueDisplay.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

// Keeps the lobby header's coins, essence and fame in line with the user data.
class HeaderUdbMonitor final : public engine::Component {
public:
    // Scene settings.
    struct Parts {
        engine::Handle<AValueDisplay> coinsDisplay;
        engine::Handle<AValueDisplay> essenceDisplay;
        engine::Handle<AValueDisplay> fameDisplay;
        engine::Handle<engine::Text> fameLevel;
    };
    // Stores the parts without refreshing them, so they need to be set before enabling to be
    // filled by the first update. A part left null is skipped.
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override { _valuesChanged.Reset(); }

private:
    void OnValuesChanged();

    Parts _parts;
    engine::Subscription _valuesChanged;
};
