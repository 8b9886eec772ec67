#pragma once

#include "client/battle/logic/DigitalVestrikStateObserver.h"

// The playback's visualizers of the tutorial's own history items: the welcome, the drag
// lessons, the scores and the end of the game.
class TutorialVisualizers {
public:
    // Adds them to the registry; a kind already there keeps its visualizer.
    static void Register(DigitalVestrikStateObserver::Registry& registry);
};
