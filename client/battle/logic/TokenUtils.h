#pragma once

#include <cstdint>

#include "engine/core/math/Vector3.h"
#include "protocol/model/Ability.h"

struct State;
struct TokenState;

// What the battle asks of tokens: whether one is a spell, and where its place in its owner's
// hand is.
class TokenUtils {
public:
    static bool IsSpell(Ability ability) { return ::IsSpell(ability); }
    static bool IsSpell(const TokenState& token);
    // False for an id outside the state's tokens.
    static bool IsSpell(const State& state, int32_t tokenId);

    // The fraction of the hand's line at which the token sits: its place among its owner's
    // tokens in id order, over a hand of at least seven places. 0 for an id outside the state.
    static float HandFraction(const State& state, int32_t tokenId);
    // The token's place in its owner's hand, in world space, in the controller's current state.
    static engine::Vector3 GetPositionInHand(int32_t tokenId);
};
