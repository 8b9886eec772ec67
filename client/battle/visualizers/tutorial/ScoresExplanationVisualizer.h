#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"

// Explains scores: a panel points at a tile's score, every owned tile's score flies to its
// owner's counter, and a second panel points at the local player's counter.
class ScoresExplanationVisualizer final : public IHistoryVisualizer {
public:
    // The cell of the tile whose score the first panel points at.
    static constexpr int PointedCellX = -1;
    static constexpr int PointedCellY = 0;

    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    static engine::Routine Play();
};
