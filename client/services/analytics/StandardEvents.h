#pragma once

#include <string>

// The engine's built-in analytics events of levels and the tutorial, which the battle reports
// beside the game's own events. On the desktop they go to the event log.
class StandardEvents {
public:
    static void LevelStart(const std::string& name);
    static void LevelComplete(const std::string& name);
    static void LevelSkip(const std::string& name);
    static void TutorialStart();
    static void TutorialComplete();
};
