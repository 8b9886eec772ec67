#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/TokenHealthChanged.h"

// Shows a unit's new health, hearts sliding away or appearing, and where the hit came from.
class TokenHealthChangedVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return true; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;
};
