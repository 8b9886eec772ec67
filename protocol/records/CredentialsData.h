#pragma once

#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// The body of both authentication requests: the stored login id and password, empty on a
// first start.
struct CredentialsData {
    std::string ClientId;
    std::string Password;

    static constexpr auto Fields() {
        return std::tuple{Field{"ClientId", &CredentialsData::ClientId},
                          Field{"Password", &CredentialsData::Password}};
    }
};
