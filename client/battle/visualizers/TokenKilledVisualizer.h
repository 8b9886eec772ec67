#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/TokenKilled.h"

// Plays a unit's death: its hearts empty, the death effect plays over it and the token
// disappears shortly after the effect starts.
class TokenKilledVisualizer final : public IHistoryVisualizer {
public:
    static constexpr float HideDelay = 0.15f;
    // Seconds after which an effect that never ends no longer holds the playback.
    static constexpr float LongestEffect = 5;

    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(TokenKilled item);
};
