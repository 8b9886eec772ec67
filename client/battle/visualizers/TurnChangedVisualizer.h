#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/TurnChanged.h"

// Hands the turn over: the coin toss before the first turn of a normal battle, the panels'
// moving marks, the local player's input, and the turn banner (held for the opponent and for
// skips, not for the local player's own turn).
class TurnChangedVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(TurnChanged item);
};
