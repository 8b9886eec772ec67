#pragma once

#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/TokenState.h"

// Every token of both players in a battle state.
struct TokensStatePart {
    std::vector<TokenState> Tokens;

    static constexpr auto Fields() { return std::tuple{Field{"Tokens", &TokensStatePart::Tokens}}; }
};
