#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"

// Opens the tutorial battle with the welcome panel; the playback goes on once it is closed.
class WelcomeMessageVisualizer final : public IHistoryVisualizer {
public:
    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;
};
