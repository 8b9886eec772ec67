/*
 * Returns the routine that shows the panel at {0, 0}; it ends once the panel is closed.
 */
#include "client/battle/visualizers/tutorial/EndOfGameExplanationVisualizer.h"

#include "client/battle/visualizers/tutorial/TutorialMessage.h"

std::optional<engine::Routine> EndOfGameExplanationVisualizer::Visualize(const State&,
                                                                         const IHistoryItem&) {
    return TutorialMessage::ShowAndWait(TutorialMessageType::EndOfGameExplanation, {0, 0}, false);
}
