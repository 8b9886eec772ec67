#pragma once

#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "protocol/model/GameEnded.h"

// Ends the battle on screen: the user has no running battle any more, the analytics hear the
// result, the timer and the music go, the result sounds and the end screen shows it.
class EndGameVisualizer final : public IHistoryVisualizer {
public:
    // The last end of a battle shown, or none.
    const std::optional<GameEnded>& LastGameEnded() const { return _gameEnded; }

    bool Instant() const override { return true; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    std::optional<GameEnded> _gameEnded;
};
