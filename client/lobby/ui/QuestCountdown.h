#pragma once

#include <chrono>

#include "client/ui/Localized.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

// The quests' recharge countdown: shows the hours (of the day), minutes and seconds left each
// second, and once the time has run out asks the server for a fresh user status, once.
class QuestCountdown {
public:
    static engine::Routine Run(engine::Handle<Localized> text,
                               std::chrono::system_clock::time_point until);
    // The hours part (0 to 23), minutes and seconds of what is left; all 0 once it has passed.
    static Locale::Parameters Clock(std::chrono::system_clock::duration left);
};
