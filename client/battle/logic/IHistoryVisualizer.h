#pragma once

#include <optional>

#include "engine/core/Routine.h"

class IHistoryItem;
struct State;

// Plays one kind of history item back. An instant visualizer does all its work in the call and
// returns no routine; any other returns the routine that plays the item, which the playback
// waits for. `state` is always the state the history leads to.
class IHistoryVisualizer {
public:
    virtual ~IHistoryVisualizer() = default;

    virtual bool Instant() const = 0;
    virtual std::optional<engine::Routine> Visualize(const State& state,
                                                     const IHistoryItem& historyItem) = 0;
};
