/*
 * Maps the tutorial's history item types to the visualizers that play them. Register runs Add once
 * per pair, and each entry is keyed by the item's type, so the order of the four calls doesn't
 * matter.
 */
#include "client/battle/visualizers/tutorial/TutorialVisualizers.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "client/battle/visualizers/tutorial/EndOfGameExplanationVisualizer.h"
#include "client/battle/visualizers/tutorial/ScoresExplanationVisualizer.h"
#include "client/battle/visualizers/tutorial/ShowUnitDraggingVisualizer.h"
#include "client/battle/visualizers/tutorial/WelcomeMessageVisualizer.h"
#include "protocol/model/TutorialEndOfGameExplanation.h"
#include "protocol/model/TutorialScoresExplanation.h"
#include "protocol/model/TutorialShowUnitDragging.h"
#include "protocol/model/TutorialWelcomeMessage.h"

namespace {

template <typename Item, typename Visualizer>
void Add(DigitalVestrikStateObserver::Registry& registry) {
    // The key is the exact type named, so a class derived from Item would need an entry of its
    // own. The visualizer is built before the lookup; when the key is already taken, it is
    // destroyed again at once.
    registry.try_emplace(std::type_index(typeid(Item)), std::make_unique<Visualizer>());
}

}  // namespace

void TutorialVisualizers::Register(DigitalVestrikStateObserver::Registry& registry) {
    Add<TutorialWelcomeMessage, WelcomeMessageVisualizer>(registry);
    Add<TutorialShowUnitDragging, ShowUnitDraggingVisualizer>(registry);
    Add<TutorialScoresExplanation, ScoresExplanationVisualizer>(registry);
    Add<TutorialEndOfGameExplanation, EndOfGameExplanationVisualizer>(registry);
}
