#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/TileCaptured.h"

// Recolours a captured tile and sounds the crown it carries: won (all crowns, a second later)
// or lost.
class TileCapturedVisualizer final : public IHistoryVisualizer {
public:
    static constexpr float CrownSoundDelay = 1;

    bool Instant() const override { return true; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;
};
