#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "engine/core/math/Vector3.h"
#include "protocol/model/ScoreChanged.h"

struct PlayerState;

// Shows a tile's new worth, with a score effect where the change deserves one, and both
// players' totals.
class ScoreChangedVisualizer final : public IHistoryVisualizer {
public:
    // A score effect from the pool at the world position, showing the value in the player's
    // colour with the player's avatar.
    static void ShowScoreEffect(const PlayerState& playerState, int value,
                                engine::Vector3 position);

    bool Instant() const override { return true; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;
};
