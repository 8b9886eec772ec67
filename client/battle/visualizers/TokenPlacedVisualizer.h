#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/TokenPlaced.h"

// Plays a token being put down: it hangs over its tile, turns to its arrows, drops, and
// raises the walls it brings at the map's edge.
class TokenPlacedVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(TokenPlaced item);
};
