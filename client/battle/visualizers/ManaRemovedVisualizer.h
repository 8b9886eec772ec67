#pragma once

#include <optional>
#include <string>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/ManaRemoved.h"

// Plays mana spent: the counter drops and an orb flies to the tile that took it.
class ManaRemovedVisualizer final : public IHistoryVisualizer {
public:
    static engine::Routine RemoveMana(std::string playerId, int tileId, int newManaValue);

    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(ManaRemoved item);
};
