#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "client/model/MapStatePart.h"
#include "client/model/PlayerStatePart.h"
#include "client/model/TokensStatePart.h"
#include "client/net/json/Field.h"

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
