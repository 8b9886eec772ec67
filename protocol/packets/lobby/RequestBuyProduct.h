#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Buys a shop product. Receipt and TransactionId come from the store for real-money
// products and stay empty otherwise.
struct RequestBuyProduct {
    std::string Id;
    std::string Receipt;
    std::string TransactionId;

    static constexpr std::string_view PacketName = "RequestBuyProduct";
    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &RequestBuyProduct::Id},
                          Field{"Receipt", &RequestBuyProduct::Receipt},
                          Field{"TransactionId", &RequestBuyProduct::TransactionId}};
    }
};
