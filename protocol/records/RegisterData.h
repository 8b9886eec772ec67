#pragma once

#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// The answer to a registration: the new account's login id and password, and a token that
// is signed in already.
struct RegisterData {
    std::string ClientId;
    std::string Password;
    std::string Token;

    static constexpr auto Fields() {
        return std::tuple{Field{"ClientId", &RegisterData::ClientId},
                          Field{"Password", &RegisterData::Password},
                          Field{"Token", &RegisterData::Token}};
    }
};
