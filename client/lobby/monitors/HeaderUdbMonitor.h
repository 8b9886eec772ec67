/*
 * Ties one subscription to the enabled state: OnEnable takes it, OnDisable resets it, and in
 * between OnValuesChanged writes to the parts handed over by SetParts.
 */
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
        AValueDisplay* coinsDisplay = nullptr;
        AValueDisplay* essenceDisplay = nullptr;
        AValueDisplay* fameDisplay = nullptr;
        engine::Text* fameLevel = nullptr;
    };
    // Stores the parts without refreshing them, so they need to be set before enabling to be
    // filled by the first update. A part left null is skipped.
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override { _valuesChanged.Reset(); }

private:
    void OnValuesChanged();

    engine::Handle<AValueDisplay> _coinsDisplay;
    engine::Handle<AValueDisplay> _essenceDisplay;
    engine::Handle<AValueDisplay> _fameDisplay;
    engine::Handle<engine::Text> _fameLevel;
    engine::Subscription _valuesChanged;
};
