#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/data/LdbBasement.h"
#include "protocol/data/LdbConsts.h"
#include "protocol/data/LdbOrb.h"
#include "protocol/data/LdbProduct.h"
#include "protocol/data/LdbToken.h"
#include "protocol/json/Field.h"

// The game-design database: token stats by level, cosmetics, constants and shop products.
// The server sends it after the version check; the device keeps it as JSON, named by its Hash.
struct Ldb {
    std::string Hash;
    std::vector<LdbToken> Tokens;
    std::vector<LdbBasement> Basements;
    std::vector<LdbOrb> Orbs;
    LdbConsts Consts;
    std::vector<LdbProduct> EssenceProducts;
    std::vector<LdbProduct> CoinProducts;
    std::vector<LdbProduct> ChestProducts;

    // The token kind with that id, or none.
    const LdbToken* FindToken(std::string_view id) const {
        for (const LdbToken& token : Tokens) {
            if (token.Id == id) return &token;
        }
        return nullptr;
    }

    static constexpr auto Fields() {
        return std::tuple{Field{"Hash", &Ldb::Hash},
                          Field{"Tokens", &Ldb::Tokens},
                          Field{"Basements", &Ldb::Basements},
                          Field{"Orbs", &Ldb::Orbs},
                          Field{"Consts", &Ldb::Consts},
                          Field{"EssenceProducts", &Ldb::EssenceProducts},
                          Field{"CoinProducts", &Ldb::CoinProducts},
                          Field{"ChestProducts", &Ldb::ChestProducts}};
    }
};
