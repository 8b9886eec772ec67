#include "client/battle/logic/DigitalVestrikStateObserver.h"

#include <typeinfo>
#include <utility>

#include "client/battle/logic/Game.h"
#include "client/battle/logic/IHistoryVisualizer.h"

DigitalVestrikStateObserver::Registry& DigitalVestrikStateObserver::HistoryVisualizes() {
    static Registry registry;
    return registry;
}

IHistoryVisualizer* DigitalVestrikStateObserver::VisualizerFor(const IHistoryItem& item) {
    Registry& registry = HistoryVisualizes();
    const auto found = registry.find(std::type_index(typeid(item)));
    return found == registry.end() ? nullptr : found->second.get();
}

engine::Routine DigitalVestrikStateObserver::ShowTurnHistory(State state,
                                                             std::vector<HistoryItem> history) {
    _showingTurnHistory = true;
    for (const HistoryItem& travelling : history) {
        const std::unique_ptr<IHistoryItem> item = travelling.Parse();
        if (!item) continue;
        IHistoryVisualizer* visualizer = VisualizerFor(*item);
        if (!visualizer) continue;
        auto routine = visualizer->Visualize(state, *item);
        if (visualizer->Instant() || !routine) continue;
        co_await std::move(*routine);
    }
    _showingTurnHistory = false;
}
