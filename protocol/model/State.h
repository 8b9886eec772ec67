#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/MapStatePart.h"
#include "protocol/model/PlayerStatePart.h"
#include "protocol/model/TokensStatePart.h"

// The whole state of a battle as the server sends it after every change. A state is shown
// only when its CurrentTurn is greater than that of the state shown.
struct State {
    MapStatePart MapState;
    PlayerStatePart PlayerState;
    TokensStatePart TokensState;
    std::string GameId;
    std::int32_t CurrentTurn = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"MapState", &State::MapState}, Field{"PlayerState", &State::PlayerState},
            Field{"TokensState", &State::TokensState}, Field{"GameId", &State::GameId},
            Field{"CurrentTurn", &State::CurrentTurn}};
    }
};
