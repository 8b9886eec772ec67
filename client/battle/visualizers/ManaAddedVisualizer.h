#pragma once

#include <optional>
#include <string>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/ManaAdded.h"

class Mana;

// Plays mana gained: an orb flies from the tile to the player's counter. The tutorial explains
// mana once per run, at its fifth turn.
class ManaAddedVisualizer final : public IHistoryVisualizer {
public:
    explicit ManaAddedVisualizer(bool showTutorialMana) : _showTutorialMana(showTutorialMana) {}

    static engine::Routine AddMana(std::string playerId, int tileId, int newManaValue,
                                   bool tutorial);
    // A mana orb from the pool on the HUD's front canvas, just under its topmost overlay; null
    // without a HUD.
    static Mana* TakeOrb();

    bool Instant() const override { return false; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    engine::Routine Play(ManaAdded item);
    bool _showTutorialMana;
};
