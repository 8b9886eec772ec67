/*
 * Declares the visualizer for an ArrowsRemoved item, an instant one that changes the token's view
 * directly and leaves nothing to wait for.
 */
#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/ArrowsRemoved.h"

// Takes lost arrows off a unit's basement.
class ArrowsRemovedVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return true; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;
};
