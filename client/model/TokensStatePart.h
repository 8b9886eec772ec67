#pragma once

#include <tuple>
#include <vector>

#include "client/model/TokenState.h"
#include "client/net/json/Field.h"

// Every token of both players in a battle state.
struct TokensStatePart {
    std::vector<TokenState> Tokens;

    static constexpr auto Fields() { return std::tuple{Field{"Tokens", &TokensStatePart::Tokens}}; }
};
