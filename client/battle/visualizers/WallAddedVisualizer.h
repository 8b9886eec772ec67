#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/WallAdded.h"

// Sounds a wall rising; the map synchroniser has already raised it.
class WallAddedVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return true; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;
};
