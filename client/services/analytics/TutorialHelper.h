#pragma once

#include <set>

#include "client/context/ClientContext.h"
#include "client/services/analytics/TutorialPhase.h"

// Tells the analytics how far a player got through the tutorial: each phase once per run of the
// game, however often the player passes it.
class TutorialHelper {
public:
    static void PhaseReached(TutorialPhase phase);
    static bool Reported(TutorialPhase phase);

private:
    // The phases already sent in this run.
    struct Reached {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        std::set<TutorialPhase> _hash;
    };
};
