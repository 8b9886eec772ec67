/*
 * Plays a turn's history by matching each item's runtime type to a visualizer. The registry maps
 * types to visualizers and is filled on first use; ShowTurnHistory parses the items in order,
 * looks each one up through VisualizerFor and waits for its routine before going on. A static flag
 * tells the rest of the game that a playback is running.
 */
#include "client/battle/logic/DigitalVestrikStateObserver.h"

#include <typeinfo>
#include <utility>

#include "client/battle/logic/Game.h"
#include "client/battle/logic/IHistoryVisualizer.h"
#include "client/battle/visualizers/AbilityTriggeredVisualizer.h"
#include "client/battle/visualizers/ArrowsRemovedVisualizer.h"
#include "client/battle/visualizers/EndGameVisualizer.h"
#include "client/battle/visualizers/ManaAddedVisualizer.h"
#include "client/battle/visualizers/ManaRemovedVisualizer.h"
#include "client/battle/visualizers/ScoreChangedVisualizer.h"
#include "client/battle/visualizers/TileCapturedVisualizer.h"
#include "client/battle/visualizers/TokenAttackedVisualizer.h"
#include "client/battle/visualizers/TokenHealthChangedVisualizer.h"
#include "client/battle/visualizers/TokenKilledVisualizer.h"
#include "client/battle/visualizers/TokenPlacedVisualizer.h"
#include "client/battle/visualizers/TokenRemovedVisualizer.h"
#include "client/battle/visualizers/TurnChangedVisualizer.h"
#include "client/battle/visualizers/WallAddedVisualizer.h"
#include "client/battle/visualizers/WallBrokenVisualizer.h"
#include "client/battle/visualizers/tutorial/TutorialVisualizers.h"

namespace {

// The type argument is the only link between an item and its visualizer. A second registration for
// the same type is ignored, because emplace keeps the entry already there.
template <typename Item>
void Register(DigitalVestrikStateObserver::Registry& registry,
              std::unique_ptr<IHistoryVisualizer> visualizer) {
    registry.emplace(std::type_index(typeid(Item)), std::move(visualizer));
}

}  // namespace

// Made once and kept for the whole run: the same visualizers serve every battle.
DigitalVestrikStateObserver::Registry& DigitalVestrikStateObserver::HistoryVisualizes() {
    static Registry registry = [] {
        Registry made;
        Register<TokenPlaced>(made, std::make_unique<TokenPlacedVisualizer>());
        Register<TileCaptured>(made, std::make_unique<TileCapturedVisualizer>());
        Register<WallAdded>(made, std::make_unique<WallAddedVisualizer>());
        Register<TokenAttacked>(made, std::make_unique<TokenAttackedVisualizer>());
        Register<WallBroken>(made, std::make_unique<WallBrokenVisualizer>());
        Register<ScoreChanged>(made, std::make_unique<ScoreChangedVisualizer>());
        Register<TokenRemoved>(made, std::make_unique<TokenRemovedVisualizer>());
        Register<TokenKilled>(made, std::make_unique<TokenKilledVisualizer>());
        Register<TurnChanged>(made, std::make_unique<TurnChangedVisualizer>());
        Register<ManaAdded>(made, std::make_unique<ManaAddedVisualizer>(true));
        Register<ManaRemoved>(made, std::make_unique<ManaRemovedVisualizer>());
        Register<ArrowsRemoved>(made, std::make_unique<ArrowsRemovedVisualizer>());
        Register<AbilityTriggered>(made, std::make_unique<AbilityTriggeredVisualizer>());
        Register<TokenHealthChanged>(made, std::make_unique<TokenHealthChangedVisualizer>());
        Register<GameEnded>(made, std::make_unique<EndGameVisualizer>());
        TutorialVisualizers::Register(made);
        return made;
    }();
    return registry;
}

// The typeid of the reference gives the item's actual class, and the match is exact: a class
// derived from a registered one needs its own entry. The registry keeps ownership of the returned
// pointer.
IHistoryVisualizer* DigitalVestrikStateObserver::VisualizerFor(const IHistoryItem& item) {
    Registry& registry = HistoryVisualizes();
    const auto found = registry.find(std::type_index(typeid(item)));
    return found == registry.end() ? nullptr : found->second.get();
}

// State and history are taken by value so that they live in the routine's own frame. The
// visualizers get references to them, which must stay valid while the playback is suspended
// between frames.
engine::Routine DigitalVestrikStateObserver::ShowTurnHistory(State state,
                                                             std::vector<HistoryItem> history) {
    // Cleared however the playback ends, also when its routine is stopped half way.
    struct Showing {
        Showing() { _showingTurnHistory = true; }
        ~Showing() { _showingTurnHistory = false; }
    } showing;
    for (const HistoryItem& travelling : history) {
        // The parsed item is owned by this pass of the loop, so it outlives the awaited routine
        // that may still refer to it. An item that does not parse is skipped and the rest still
        // plays.
        const std::unique_ptr<IHistoryItem> item = travelling.Parse();
        if (!item) continue;
        IHistoryVisualizer* visualizer = VisualizerFor(*item);
        if (!visualizer) continue;
        auto routine = visualizer->Visualize(state, *item);
        // An instant visualizer, or one that returns no routine, does not hold up the playback:
        // the next item starts without a frame in between.
        if (visualizer->Instant() || !routine) continue;
        co_await std::move(*routine);
    }
}
