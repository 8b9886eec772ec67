#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"

// Explains how a battle ends; the playback goes on once the panel is closed.
class EndOfGameExplanationVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;
};
