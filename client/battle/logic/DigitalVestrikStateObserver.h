#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/State.h"

class IHistoryVisualizer;

// Plays a state's history back, item after item, each through the visualizer registered for
// its kind. The registry is made once and serves every battle of the run; an item of a kind
// with no visualizer is skipped.
class DigitalVestrikStateObserver {
public:
    using Registry = std::unordered_map<std::type_index, std::unique_ptr<IHistoryVisualizer>>;

    static engine::Routine ShowTurnHistory(State state, std::vector<HistoryItem> history);
    static bool ShowingTurnHistory() { return _showingTurnHistory; }

    // The registry, made on first use.
    static Registry& HistoryVisualizes();
    // The visualizer of an item's kind, or null.
    static IHistoryVisualizer* VisualizerFor(const IHistoryItem& item);

private:
    static inline bool _showingTurnHistory = false;
};
