#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/AbilityTriggered.h"

// Plays an ability: the tooltip names it for a while, and the ability effect plays in front of
// the token's tile.
class AbilityTriggeredVisualizer final : public IHistoryVisualizer {
public:
    static constexpr float TooltipSeconds = 3;
    static constexpr float EffectSeconds = 1;
    // How far towards the camera the effect is drawn, in world units.
    static constexpr float EffectLift = 11;

    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(AbilityTriggered item);
};
