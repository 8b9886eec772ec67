#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/TokenAttacked.h"

// Plays an attack: after a pause the token lunges half way to the tile it hits and goes back
// while the next item plays; an attack on a tile nobody holds shows nothing.
class TokenAttackedVisualizer final : public IHistoryVisualizer {
public:
    static constexpr float MovedTokenAttackSpeed = 0.125f;
    static constexpr float MovedTokenFallbackSpeed = 0.4f;
    static constexpr float AttackDelay = 0.8f;

    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(TokenAttacked item);
};
