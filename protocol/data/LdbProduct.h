#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/ChestType.h"
#include "protocol/model/Currency.h"

// A shop product, or one of the user's special offers. The shop shows Available - Purchased
// as the stock left.
struct LdbProduct {
    std::string Id;
    // Resource path of the product's picture.
    std::string ProductId;
    // For Inap, the n of the store product "essence_" followed by n.
    std::int32_t Price = 0;
    ::Currency Currency = ::Currency::NA;
    std::int32_t Value = 0;
    // NA for token shards and chests.
    ::Currency ValueCurrency = ::Currency::NA;
    // The token whose shard is sold, or the empty id.
    std::string ShardId;
    std::int32_t BonusPart = 0;
    ::ChestType ChestType = ::ChestType::Wooden;
    std::int32_t Available = 0;
    std::int32_t Purchased = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &LdbProduct::Id},
                          Field{"ProductId", &LdbProduct::ProductId},
                          Field{"Price", &LdbProduct::Price},
                          Field{"Currency", &LdbProduct::Currency},
                          Field{"Value", &LdbProduct::Value},
                          Field{"ValueCurrency", &LdbProduct::ValueCurrency},
                          Field{"ShardId", &LdbProduct::ShardId},
                          Field{"BonusPart", &LdbProduct::BonusPart},
                          Field{"ChestType", &LdbProduct::ChestType},
                          Field{"Available", &LdbProduct::Available},
                          Field{"Purchased", &LdbProduct::Purchased}};
    }
};
