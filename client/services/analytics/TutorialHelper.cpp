/*
 * Sends a tutorial phase's number to the analytics the first time it enters the client context's
 * set.
 */
#include "client/services/analytics/TutorialHelper.h"

#include "client/services/Services.h"
#include "client/services/analytics/IAnalytics.h"

void TutorialHelper::PhaseReached(TutorialPhase phase) {
    // Recorded before the analytics are looked up, so a phase reached without them is not sent
    // later.
    if (!ClientContext::Get<Reached>()._hash.insert(phase).second) return;
    if (const auto& analytics = Services::Analytics())
        analytics->SendTutorialEvent(static_cast<int>(phase));
}

bool TutorialHelper::Reported(TutorialPhase phase) {
    return ClientContext::Get<Reached>()._hash.count(phase) != 0;
}
