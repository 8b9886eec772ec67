#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/TokenRemoved.h"

// Plays a token leaving the board: it takes its walls back and flies to its place in the hand.
class TokenRemovedVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(TokenRemoved item);
};
