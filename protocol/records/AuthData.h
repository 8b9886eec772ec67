#pragma once

#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// The answer to a successful sign-in: the token that every poll carries.
struct AuthData {
    std::string Token;

    static constexpr auto Fields() { return std::tuple{Field{"Token", &AuthData::Token}}; }
};
