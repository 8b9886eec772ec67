/*
 * Plays the welcome item by handing back the panel's waiting routine, whatever the state or the
 * item holds.
 */
#include "client/battle/visualizers/tutorial/WelcomeMessageVisualizer.h"

#include "client/battle/visualizers/tutorial/TutorialMessage.h"

std::optional<engine::Routine> WelcomeMessageVisualizer::Visualize(const State&,
                                                                   const IHistoryItem&) {
    return TutorialMessage::ShowAndWait(TutorialMessageType::Welcome, {0, 0}, false);
}
