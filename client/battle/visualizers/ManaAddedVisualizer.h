#pragma once

#include <optional>
#include <string>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/ManaAdded.h"

// Plays mana gained: an orb flies from the tile to the player's counter. The tutorial explains
// mana once per run, at its fifth turn.
class ManaAddedVisualizer final : public IHistoryVisualizer {
public:
    explicit ManaAddedVisualizer(bool showTutorialMana) : _showTutorialMana(showTutorialMana) {}

    static engine::Routine AddMana(std::string playerId, int tileId, int newManaValue,
                                   bool tutorial);

    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(ManaAdded item);
    bool _showTutorialMana;
};
