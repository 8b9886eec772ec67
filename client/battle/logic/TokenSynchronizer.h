#pragma once

struct State;

// Brings the tokens in line with a state: makes the views and slot markers it lacks, puts
// every token on its tile or in its place in the hand at the right scale, and gives it its
// look, health or mana cost; the token whose turn is on its way is left where the player put
// it, once.
class TokenSynchronizer {
public:
    static void OnStateChange(const State& state);
};
