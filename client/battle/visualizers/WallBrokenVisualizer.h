#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/WallBroken.h"

// Breaks the wall between two tiles, when one stands there, with its sound in every case.
class WallBrokenVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return true; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;
};
