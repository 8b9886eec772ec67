#pragma once

#include "engine/core/Handle.h"

class MapScaler;
struct State;

// Brings the board in line with a state: makes the tile views it lacks, and sets each view's
// cell, crown, owner and score where they differ; raises the walls the state lists and
// redraws the background.
class MapSyncronizer {
public:
    static void OnStateChange(const State& state);
    // The map root the tiles hang under: the scene's, or a new one named "Map".
    static MapScaler& Map();

private:
    static engine::Handle<MapScaler>& MapScalerHandle();
};
